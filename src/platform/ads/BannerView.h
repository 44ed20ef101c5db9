#pragma once
// A banner for one ad unit, size and screen position. The game loads it, shows,
// hides and moves it, and destroys it; the network fills it and raises its
// events. What the renderer needs (visible, position, filled) is readable from
// any thread.

#include <atomic>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class BannerView : public AdObject {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);

  // Events, raised by the network on its thread.
  AdEvent<> OnBannerAdLoaded;
  AdEvent<AdError> OnBannerAdLoadFailed;
  AdEvent<> OnAdFullScreenContentOpened;
  AdEvent<> OnAdFullScreenContentClosed;
  AdEvent<AdValue> OnAdPaid;

  // Network side.
  void DeliverLoaded() override;
  void DeliverFailedToLoad(const AdError& error) override;
  void DeliverOpened() override;
  void DeliverClosed() override;
  void DeliverPaid(const AdValue& value) override;

  // Game side: main thread.
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  void Destroy();

  // What is on screen.
  AdSize size() const { return size_; }
  AdPosition position() const { return position_.load(); }
  bool IsVisible() const { return visible_.load(); }

 private:
  AdSize size_;
  std::atomic<AdPosition> position_;
  std::atomic<bool> visible_{true};
};

}  // namespace platform

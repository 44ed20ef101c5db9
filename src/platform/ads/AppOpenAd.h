#pragma once
// An app-open ad, handed to the game by the network's load callback. Shown over
// the game when it returns to the foreground; its events are raised on the
// network's thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class AppOpenAd : public AdObject {
 public:
  explicit AppOpenAd(std::string unitId);

  // Events, raised by the network on its thread.
  AdEvent<> OnAdDidDismissFullScreenContent;
  AdEvent<AdError> OnAdFailedToPresentFullScreenContent;
  AdEvent<> OnAdDidPresentFullScreenContent;
  AdEvent<> OnAdDidRecordImpression;
  AdEvent<AdValue> OnPaidEvent;

  // Network side.
  void DeliverLoaded() override;
  void DeliverOpened() override;
  void DeliverFailedToShow(const AdError& error) override;
  void DeliverClosed() override;
  void DeliverImpression() override;
  void DeliverPaid(const AdValue& value) override;

  // Game side.
  void Show();
  void Destroy();
};

// Receives the loaded ad, or an error and no ad.
using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

}  // namespace platform

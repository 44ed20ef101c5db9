#pragma once
// What every ad object shares: its format, its ad unit, whether an ad has
// arrived and whether the game has destroyed it. The game calls the object on
// the main thread; the network that answers for it reads and writes these
// flags from its own thread, so they are atomic.

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"

namespace platform {

enum class AdFormat {
  Banner,
  Interstitial,
  Rewarded,
  RewardedInterstitial,
  AppOpen,
};

const char* AdFormatName(AdFormat format);

class AdObject : public std::enable_shared_from_this<AdObject> {
 public:
  AdObject(AdFormat format, std::string unitId);
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }

  // True once an ad has arrived and until it is shown or destroyed.
  bool IsLoaded() const { return loaded_.load(); }
  bool IsDestroyed() const { return destroyed_.load(); }

  // Network side, any thread: set the loaded flag and raise the matching
  // events. A format without such an event ignores the call.
  void SetLoaded(bool loaded) { loaded_.store(loaded); }
  virtual void DeliverLoaded() {}
  virtual void DeliverFailedToLoad(const AdError& /*error*/) {}
  virtual void DeliverOpened() {}
  virtual void DeliverFailedToShow(const AdError& /*error*/) {}
  virtual void DeliverReward(const Reward& /*reward*/) {}
  virtual void DeliverClosed() {}
  virtual void DeliverImpression() {}
  virtual void DeliverPaid(const AdValue& /*value*/) {}

 protected:
  // Asks the installed network to fill this object; nothing when none is installed.
  void RequestLoad();
  // Asks the installed network to put this full-screen ad on screen.
  void RequestShow();
  void MarkDestroyed();

 private:
  AdFormat format_;
  std::string unitId_;
  std::atomic<bool> loaded_{false};
  std::atomic<bool> destroyed_{false};
};

}  // namespace platform

#pragma once
// The three ad objects of one waterfall format, one per tier, whatever their
// type (interstitial, banner or rewarded): the waterfall creates, wires, loads,
// shows and hides them through this interface. The objects stay fields of the
// manager; a TierSlots only knows where they are.

#include <functional>
#include <string>

#include "ads/AdLoadingStatus.h"
#include "platform/ads/AdRequest.h"

namespace platform {
class AdObject;
}  // namespace platform

namespace game {

class AdmobAdsManager;

// The ad-network events the waterfall steps answer.
enum class TierEvent { Loaded, FailedToLoad, Opened, Closed, Paid, FailedToShow, EarnedReward };

// Receives one tier's events on the thread that delivered them.
using TierEventSink = std::function<void(TierEvent, const platform::AdError&)>;

// Where and how big a banner is made; full-screen formats ignore it.
struct BannerPlacement {
  platform::AdSize size = platform::AdSize::SmartBanner;
  AdPosition createdAt = AdPosition::Top;
};

class TierSlots {
 public:
  virtual ~TierSlots() = default;

  // The tier's object, or null when there is none.
  virtual platform::AdObject* Find(AdmobAdsManager& manager, int tier) const = 0;
  // Replaces the tier's object with a new one for `unit`; the old one is dropped as it is.
  virtual void Create(AdmobAdsManager& manager, int tier, const std::string& unit,
                      const BannerPlacement& placement) const = 0;
  // Destroys the tier's object where its type can be destroyed; the field keeps it.
  virtual void Destroy(AdmobAdsManager& manager, int tier) const = 0;
  // Attaches the event handlers to the tier's object once; later calls do nothing.
  virtual void Attach(AdmobAdsManager& manager, int tier, const TierEventSink& sink, bool paidIsClick) const = 0;

  // Game side, on an existing object.
  virtual void RequestLoad(AdmobAdsManager& manager, int tier) const = 0;
  virtual void Present(AdmobAdsManager& manager, int tier, AdPosition position, bool hideFirst) const = 0;
  virtual void Hide(AdmobAdsManager& manager, int tier) const = 0;
};

}  // namespace game

/*
 * Adapts ad types with different callbacks and factories to the one TierSlots interface. The Wire
 * overloads turn each type's callbacks into TierEvent values, IsWired recognises an object that
 * already has them, and Make picks the matching factory. TierSlotsOf stores member pointers only,
 * so each call reads the manager's field afresh through Slot. Attach, RequestLoad and Present
 * dereference that field without a test, so Create must have filled it first.
 */
#pragma once
// TierSlots for one ad object type: the three fields of the manager that hold
// a format's objects, named by member pointers. Banners also hide and move;
// only the banner types and the interstitial can be destroyed.

#include <memory>
#include <string>
#include <type_traits>

#include "ads/AdmobAdsManager.h"
#include "ads/TierFlags.h"
#include "ads/TierSlots.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"

namespace game {

namespace tierwiring {

using platform::AdError;

// Each handler copies the sink, so it stays callable after the caller's own sink is gone. Events
// that carry no error pass a default AdError, because the sink's signature needs one.
inline void Wire(platform::InterstitialAd& ad, const TierEventSink& sink, bool /*paidIsClick*/) {
  ad.OnAdLoaded.Add([sink] { sink(TierEvent::Loaded, {}); });
  ad.OnAdFailedToLoad.Add([sink](const AdError& error) { sink(TierEvent::FailedToLoad, error); });
  ad.OnAdOpening.Add([sink] { sink(TierEvent::Opened, {}); });
  ad.OnAdClosed.Add([sink] { sink(TierEvent::Closed, {}); });
}

inline void Wire(platform::BannerView& ad, const TierEventSink& sink, bool paidIsClick) {
  ad.OnBannerAdLoaded.Add([sink] { sink(TierEvent::Loaded, {}); });
  ad.OnBannerAdLoadFailed.Add([sink](const AdError& error) { sink(TierEvent::FailedToLoad, error); });
  ad.OnAdFullScreenContentOpened.Add([sink] { sink(TierEvent::Opened, {}); });
  ad.OnAdFullScreenContentClosed.Add([sink] { sink(TierEvent::Closed, {}); });
  // The waterfall answers Paid with its click step, so this handler is attached only on request;
  // the paid value is discarded.
  if (paidIsClick) ad.OnAdPaid.Add([sink](const platform::AdValue&) { sink(TierEvent::Paid, {}); });
}

inline void Wire(platform::RewardedAd& ad, const TierEventSink& sink, bool /*paidIsClick*/) {
  ad.OnAdLoaded.Add([sink] { sink(TierEvent::Loaded, {}); });
  ad.OnAdFailedToLoad.Add([sink](const AdError& error) { sink(TierEvent::FailedToLoad, error); });
  ad.OnAdOpening.Add([sink] { sink(TierEvent::Opened, {}); });
  ad.OnAdFailedToShow.Add([sink](const AdError& error) { sink(TierEvent::FailedToShow, error); });
  // Only the fact that a reward was earned is passed on, not the reward's contents.
  ad.OnUserEarnedReward.Add([sink](const platform::Reward&) { sink(TierEvent::EarnedReward, {}); });
  ad.OnAdClosed.Add([sink] { sink(TierEvent::Closed, {}); });
}

// The count of loaded handlers serves as the wired mark, so every Wire overload must attach one.
// Banners need their own overload because their loaded event has a different name.
inline bool IsWired(const platform::BannerView& ad) { return ad.OnBannerAdLoaded.Count() > 0; }
template <typename Ad>
bool IsWired(const Ad& ad) {
  return ad.OnAdLoaded.Count() > 0;
}

// The unnamed pointer is only a tag: its type selects the overload and its value, null from
// Create, is not read.
inline std::shared_ptr<platform::InterstitialAd> Make(const platform::InterstitialAd*, const std::string& unit,
                                                      const BannerPlacement&) {
  return platform::MobileAds::CreateInterstitial(unit);
}
inline std::shared_ptr<platform::BannerView> Make(const platform::BannerView*, const std::string& unit,
                                                  const BannerPlacement& placement) {
  return platform::MobileAds::CreateBanner(unit, placement.size, placement.createdAt);
}
inline std::shared_ptr<platform::RewardedAd> Make(const platform::RewardedAd*, const std::string& unit,
                                                  const BannerPlacement&) {
  return platform::MobileAds::CreateRewarded(unit);
}

}  // namespace tierwiring

template <typename Ad>
class TierSlotsOf final : public TierSlots {
 public:
  using Field = std::shared_ptr<Ad> AdmobAdsManager::*;
  explicit constexpr TierSlotsOf(PerTier<Field> fields) : fields_(fields) {}

  platform::AdObject* Find(AdmobAdsManager& manager, int tier) const override { return Slot(manager, tier).get(); }

  void Create(AdmobAdsManager& manager, int tier, const std::string& unit,
              const BannerPlacement& placement) const override {
    // The new object has no handlers yet, so Attach must follow before its events can reach the
    // waterfall.
    Slot(manager, tier) = tierwiring::Make(static_cast<const Ad*>(nullptr), unit, placement);
  }

  void Destroy(AdmobAdsManager& manager, int tier) const override {
    // Tested at compile time, so a type without Destroy still compiles and this call does nothing
    // for it.
    if constexpr (requires(Ad& ad) { ad.Destroy(); }) {
      if (const auto& ad = Slot(manager, tier)) ad->Destroy();
    }
  }

  void Attach(AdmobAdsManager& manager, int tier, const TierEventSink& sink, bool paidIsClick) const override {
    Ad& ad = *Slot(manager, tier);
    if (tierwiring::IsWired(ad)) return;  // handlers go on an object once
    tierwiring::Wire(ad, sink, paidIsClick);
  }

  void RequestLoad(AdmobAdsManager& manager, int tier) const override {
    Slot(manager, tier)->LoadAd(platform::AdRequest{});
  }

  void Present(AdmobAdsManager& manager, int tier, AdPosition position, bool hideFirst) const override {
    Ad& ad = *Slot(manager, tier);
    if constexpr (std::is_same_v<Ad, platform::BannerView>) {
      // The position comes last and applies this call's choice, which may differ from the
      // placement used at creation.
      if (hideFirst) ad.Hide();
      ad.Show();
      ad.SetPosition(position);
    } else {
      (void)position;
      (void)hideFirst;
      ad.Show();
    }
  }

  void Hide(AdmobAdsManager& manager, int tier) const override {
    if constexpr (std::is_same_v<Ad, platform::BannerView>) {
      Slot(manager, tier)->Hide();
    } else {
      (void)manager;
      (void)tier;
    }
  }

 private:
  // Returns a reference to the manager's own field so that Create can assign to it; tier 1, for
  // example, follows fields_[1] to the Medium object.
  std::shared_ptr<Ad>& Slot(AdmobAdsManager& manager, int tier) const { return manager.*fields_[tier]; }

  // Indexed by tier number, so the constructor's list must run High, Medium, Low.
  PerTier<Field> fields_;
};

}  // namespace game

#pragma once
// The three-tier waterfall, written once for the seven tiered formats: load on
// the current tier, show, hide, and the steps that answer each ad-network event
// (the tier step-down on a no fill, the hooks that send the next request).
// What differs between formats comes from their AdFormatRow. Every event
// handler on an ad object only hands its step to the main thread. A waterfall
// holds no state of its own: it works on the manager's fields and statics.

#include <functional>
#include <string>

#include "ads/AdFormatRow.h"
#include "ads/TierSlots.h"

namespace game {

class AdmobAdsManager;

class TierWaterfall {
 public:
  explicit TierWaterfall(AdmobAdsManager& manager) : manager_(manager) {}

  // Game side.
  void Load(const AdFormatRow& format);
  void Show(const AdFormatRow& format, AdPosition position, std::function<void()> reward = nullptr);
  void Hide(const AdFormatRow& format);
  bool IsReady(const AdFormatRow& format) const;
  // The tier's object made anew for its unit, the old one dropped as it is.
  void CreateObject(const AdFormatRow& format, int tier);

  // A shown rewarded ad (of either rewarded format) ends the double-reward offer.
  static void EndDoubleReward();
  // Every format back on High, every hook empty, every status NotLoaded.
  static void ResetAll();

 private:
  // One tier's event, on the main thread.
  void Handle(const AdFormatRow& format, int tier, TierEvent event, const platform::AdError& error);
  void OnLoaded(const AdFormatRow& format, int tier);
  void OnNoFill(const AdFormatRow& format, int tier, const platform::AdError& error);
  void OnOpened(const AdFormatRow& format, int tier);
  void OnClosed(const AdFormatRow& format, int tier);
  void OnClicked(const AdFormatRow& format, int tier);
  void OnFailedToShow(const AdFormatRow& format, int tier);
  void OnEarned(const AdFormatRow& format, int tier);

  void ShowCurrentTier(const AdFormatRow& format, AdPosition position, std::function<void()>& reward);
  void HideTier(const AdFormatRow& format, int tier);
  void PrepareObject(const AdFormatRow& format, int tier);
  void Recreate(const AdFormatRow& format, int tier);
  void Attach(const AdFormatRow& format, int tier);
  void SubscribeBelow(const AdFormatRow& format, int tier);
  void Unhook(const AdFormatRow& format, int tier);
  bool IsCurrent(const AdFormatRow& format, const StepTexts& step, int tier) const;
  bool LoadAllowed(const AdFormatRow& format) const;

  AdmobAdsManager& manager_;
};

}  // namespace game

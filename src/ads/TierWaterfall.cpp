/*
 * Runs one ad format's fallback from High through Medium to Low, driven by its table row. Load
 * requests the current tier and subscribes the row's load to the hook below; a no-fill moves the
 * flag down and raises that hook, while a fill removes the subscription. SDK events pass through
 * Attach to the main thread, where Handle picks the step. A fresh TierWaterfall is built for each
 * posted event, so progress must live in the flags, hooks, statuses and ad fields, not in this
 * object.
 */
#include "ads/TierWaterfall.h"

#include <exception>
#include <utility>

#include "ads/AdFormatTable.h"
#include "ads/AdmobAdsManager.h"
#include "ads/Constantss.h"
#include "analytics/AdmobGA_Helper.h"
#include "analytics/Logging.h"
#include "platform/ads/AdObject.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PreferenceManager.h"
#include "progress/StoredKeys.h"

namespace game {

namespace {

// Any reachability value other than these two counts as offline.
bool Reachable() {
  const auto reach = platform::Application::internetReachability();
  return reach == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reach == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// The temporary holds pointers to the shared bools, so calling Set on it changes the real flags.
TierFlags Flags(const AdFormatRow& format) { return TierFlags(format.flags); }

void WriteLine(const StepTexts& step, int tier, std::string_view detail = {}) {
  // A null line means this tier logs nothing for the step.
  if (step.lines[tier] == nullptr) return;
  if (detail.empty()) {
    Logging::Log(step.lines[tier]);
    return;
  }
  Logging::Log(std::string(step.lines[tier]) + std::string(detail));
}

void WriteEvent(const StepTexts& step, int tier) {
  if (step.reported) AdmobGA_Helper::GA_Log(step.events[tier]);
}

// The step's line and event, in the step's order.
void Report(const StepTexts& step, int tier, bool withLine = true) {
  if (step.analyticsFirst) WriteEvent(step, tier);
  if (withLine) WriteLine(step, tier);
  if (!step.analyticsFirst) WriteEvent(step, tier);
}

// The hook below a tier: Medium below High, Low below Medium, none below Low.
AdHook* Below(const AdFormatRow& format, int tier) {
  if (tier == kHigh) return format.mediumHook;
  if (tier == kMedium) return format.lowHook;
  return nullptr;
}

}  // namespace

// --- game side ------------------------------------------------------------------

void TierWaterfall::Load(const AdFormatRow& format) {
  if (!LoadAllowed(format)) return;
  const int tier = Flags(format).Current();
  if (tier == kNoTier) return;
  Report(format.loadRequest, tier);
  // Subscribed before the request goes out, so that a no-fill finds the next tier's load already
  // on the hook.
  SubscribeBelow(format, tier);
  PrepareObject(format, tier);
  format.objects->RequestLoad(manager_, tier);
  if (format.hiddenUntilShown) format.objects->Hide(manager_, tier);
  // Marks the request as pending so that LoadAllowed refuses a second one; formats that are not
  // full-screen are not marked here.
  if (format.fullScreen) *format.status = AdLoadingStatus::Loading;
}

void TierWaterfall::Show(const AdFormatRow& format, AdPosition position, std::function<void()> reward) {
  // Without a prefix, exceptions travel on to the caller; with one, they end here as a log line.
  if (format.showErrorPrefix == nullptr) {
    ShowCurrentTier(format, position, reward);
    return;
  }
  try {
    ShowCurrentTier(format, position, reward);
  } catch (const std::exception& error) {
    Logging::Log(std::string(format.showErrorPrefix) + error.what());
  }
}

void TierWaterfall::Hide(const AdFormatRow& format) {
  if (format.hidesCurrentTierOnly) {
    const int tier = Flags(format).Current();
    if (tier != kNoTier) HideTier(format, tier);
    return;
  }
  for (int tier = kHigh; tier <= kLow; ++tier) HideTier(format, tier);
}

bool TierWaterfall::IsReady(const AdFormatRow& format) const {
  // A row with a loaded flag answers from that flag alone, so the event steps must keep it
  // current; other rows ask the ad object.
  if (format.loadedFlag != nullptr) return format.loadedFlag(manager_);
  const int tier = Flags(format).Current();
  if (tier == kNoTier) return false;
  const platform::AdObject* ad = format.objects->Find(manager_, tier);
  return ad != nullptr && ad->IsLoaded();
}

void TierWaterfall::CreateObject(const AdFormatRow& format, int tier) {
  // Two lookups: units[tier] names a field of AdmobId, and that field of the manager's set holds
  // the unit string.
  format.objects->Create(manager_, tier, manager_.ADMOB_ID.*format.units[tier], format.placement);
}

void TierWaterfall::EndDoubleReward() {
  if (platform::PlayerPrefs::GetInt(StoredKeys::Showing2XRewarded, 0) == 1) {
    platform::PlayerPrefs::SetInt(StoredKeys::Showing2XRewarded, 0);
  }
}

void TierWaterfall::ResetAll() {
  for (const AdFormatRow* format : AdFormatTable::all) {
    // Hooks are cleared along with the flags, since a leftover subscription would still start a
    // load when its hook is raised.
    Flags(*format).Set(kHigh);
    format->mediumHook->Clear();
    format->lowHook->Clear();
    *format->status = AdLoadingStatus::NotLoaded;
  }
}

// --- events ---------------------------------------------------------------------

void TierWaterfall::Handle(const AdFormatRow& format, int tier, TierEvent event, const platform::AdError& error) {
  switch (event) {
    case TierEvent::Loaded: OnLoaded(format, tier); return;
    case TierEvent::FailedToLoad: OnNoFill(format, tier, error); return;
    case TierEvent::Opened: OnOpened(format, tier); return;
    case TierEvent::Closed: OnClosed(format, tier); return;
    case TierEvent::Paid: OnClicked(format, tier); return;
    case TierEvent::FailedToShow: OnFailedToShow(format, tier); return;
    case TierEvent::EarnedReward: OnEarned(format, tier); return;
  }
}

void TierWaterfall::OnLoaded(const AdFormatRow& format, int tier) {
  // Drops a late result from a tier the waterfall has left, where the row asks for that test.
  if (!IsCurrent(format, format.loaded, tier)) return;
  *format.status = AdLoadingStatus::Loaded;
  if (format.loadedFlag != nullptr) format.loadedFlag(manager_) = true;
  // This tier filled, so the fallback to the one below is no longer wanted.
  Unhook(format, tier);
  Report(format.loaded, tier);
  if (format.loadedStartsAds && platform::PlayerPrefs::GetInt(StoredKeys::RemoveAds, 0) != 1) {
    AdmobAdsManager::IsInitilized = true;
  }
}

void TierWaterfall::OnNoFill(const AdFormatRow& format, int tier, const platform::AdError& error) {
  if (!IsCurrent(format, format.noFill, tier)) return;
  *format.status = format.noFillStatus;
  if (format.loadedFlag != nullptr && format.noFillClearsLoadedFlagOn[tier]) format.loadedFlag(manager_) = false;
  WriteLine(format.noFill, tier, error.message);
  WriteEvent(format.noFill, tier);
  if (tier == kLow) {
    // Low is the last tier, so no hook is raised and another attempt waits for a new load call.
    // Depending on the row, that attempt starts from High or stays on Low.
    if (format.lowNoFill == LowNoFill::BackToHighWithNewObject) Recreate(format, kLow);
    if (format.lowNoFill != LowNoFill::StayOnLow) Flags(format).Set(kHigh);
    return;
  }
  // The flag must move before the hook is raised, because the load it triggers reads the current
  // tier. After High (0) fails, Set(1) selects Medium and mediumHook starts its load; raised
  // first, the hook would ask for High again.
  Flags(format).Set(tier + 1);
  Below(format, tier)->Raise();
}

void TierWaterfall::OnOpened(const AdFormatRow& format, int tier) {
  const bool current = IsCurrent(format, format.opened, tier);
  // A late event stops here unless the row lets it clear the shared state; even then it skips the
  // report and the unhooking below.
  if (!current && !format.openClearsStateWhateverTheTier) return;
  if (format.fullScreen) *format.status = AdLoadingStatus::NotLoaded;
  if (format.setsAdPlaying) Constantss::isAdPlaying = true;
  if (!current) return;
  Report(format.opened, tier);
  if (format.openUnhooks) Unhook(format, tier);
}

void TierWaterfall::OnClosed(const AdFormatRow& format, int tier) {
  const bool current = IsCurrent(format, format.closed, tier);
  if (!current && !format.closeClearsStateWhateverTheTier) return;
  if (current) {
    // Acts on the tier that closed, then the flag may return to High, so a load started below
    // begins at the top again.
    if (format.closeRecreatesObject) Recreate(format, tier);
    if (format.closeUnhooksOn[tier]) Unhook(format, tier);
    if (format.closeReturnsToHigh) Flags(format).Set(kHigh);
  }
  // Cleared before the next load starts; clearing it afterwards would wipe out the Loading mark
  // that load sets.
  if (format.fullScreen) *format.status = AdLoadingStatus::NotLoaded;
  if (format.setsAdPlaying) Constantss::isAdPlaying = false;
  // A late close that gets this far still sends its event, but writes its line only if the row
  // says so.
  Report(format.closed, tier, current || format.staleCloseWritesLine);
  if (format.closeLoadsNext) (manager_.*format.load)();
}

void TierWaterfall::OnClicked(const AdFormatRow& format, int tier) {
  if (!IsCurrent(format, format.clicked, tier)) return;
  Report(format.clicked, tier);
  Unhook(format, tier);
}

void TierWaterfall::OnFailedToShow(const AdFormatRow& format, int tier) {
  if (!IsCurrent(format, format.failedToShow, tier)) return;
  if (format.fullScreen) *format.status = AdLoadingStatus::NotLoaded;
  Report(format.failedToShow, tier);
}

// The reward runs between the line and the event.
void TierWaterfall::OnEarned(const AdFormatRow& format, int tier) {
  if (!IsCurrent(format, format.earned, tier)) return;
  if (format.earnedUnhooksOn[tier]) Unhook(format, tier);
  WriteLine(format.earned, tier);
  // Calling an empty std::function throws, so a reward event with no stored delegate is passed
  // over.
  if (AdmobAdsManager::NotifyReward) AdmobAdsManager::NotifyReward();
  WriteEvent(format.earned, tier);
}

// --- helpers --------------------------------------------------------------------

void TierWaterfall::ShowCurrentTier(const AdFormatRow& format, AdPosition position, std::function<void()>& reward) {
  if (format.showNeedsAdsEnabled && !PreferenceManager::GetAdsStatus()) return;
  if (format.showNeedsInitialized && !manager_.isAdmobInitialized) return;
  if (manager_.AdTypes != AdType::Ad) return;
  const int tier = Flags(format).Current();
  if (tier == kNoTier) return;
  if (format.offlineShowLine != nullptr && !Reachable()) {
    platform::Debug::Log(format.offlineShowLine);
    AdmobGA_Helper::GA_Log(format.offlineShowEvent);
  } else {
    WriteLine(format.showCall, tier);
    // Kept process-wide because the reward falls due later, in OnEarned, after this call has
    // returned.
    if (format.showStoresReward) AdmobAdsManager::NotifyReward = std::move(reward);
    WriteEvent(format.showCall, tier);
  }
  const platform::AdObject* ad = format.objects->Find(manager_, tier);
  // A banner only has to exist, while a full-screen ad must also have finished loading.
  if (ad == nullptr || (format.fullScreen && !ad->IsLoaded())) {
    // High and Medium give up silently here; Low starts a new load, provided the row has a line
    // for this case.
    if (tier != kLow || format.missingLowObjectLine == nullptr) return;
    Logging::Log(format.missingLowObjectLine);
    Load(format);
    return;
  }
  Report(format.willDisplay, tier);
  format.objects->Present(manager_, tier, position, format.hideBeforeShow);
  if (format.showEndsDoubleReward) EndDoubleReward();
}

void TierWaterfall::HideTier(const AdFormatRow& format, int tier) {
  if (format.objects->Find(manager_, tier) == nullptr) return;
  Logging::Log(format.hideLine);
  format.objects->Hide(manager_, tier);
}

// Makes sure the tier has a wired object before the request. A reused object keeps its handlers,
// as Attach skips one already wired, while a new one gets its first set.
void TierWaterfall::PrepareObject(const AdFormatRow& format, int tier) {
  switch (format.loadObject) {
    case LoadObject::ReuseOrCreate:
      if (format.objects->Find(manager_, tier) == nullptr) CreateObject(format, tier);
      break;
    case LoadObject::DestroyAndCreateNew:
      format.objects->Destroy(manager_, tier);
      CreateObject(format, tier);
      break;
    case LoadObject::CreateNew: CreateObject(format, tier); break;
  }
  Attach(format, tier);
}

void TierWaterfall::Recreate(const AdFormatRow& format, int tier) {
  // Must precede CreateObject, which overwrites the field and with it this route to the old
  // object.
  format.objects->Destroy(manager_, tier);
  CreateObject(format, tier);
  Attach(format, tier);
}

// Each handler only hands the step, with the error it carries, to the main thread.
void TierWaterfall::Attach(const AdFormatRow& format, int tier) {
  // The handler copies the poster instead of capturing this, since it can outlive this
  // TierWaterfall. The row is captured by reference and must outlive the ad object.
  auto post = manager_.Poster();
  format.objects->Attach(
      manager_, tier,
      [post, &format, tier](TierEvent event, const platform::AdError& error) {
        // The error is captured by value because the step runs later, when the callback's
        // reference may no longer be valid.
        post([&format, tier, event, error](AdmobAdsManager& manager) {
          TierWaterfall(manager).Handle(format, tier, event, error);
        });
      },
      format.paidIsClick);
}

void TierWaterfall::SubscribeBelow(const AdFormatRow& format, int tier) {
  if (AdHook* hook = Below(format, tier)) hook->Subscribe(&manager_, format.load);
  if (!format.loadUnhooksTheOtherHook || tier == kLow) return;
  // Leaves the load on one hook at most: at High it is taken off lowHook, at Medium off
  // mediumHook.
  AdHook* other = tier == kHigh ? format.lowHook : format.mediumHook;
  other->Unsubscribe(&manager_, format.load);
}

void TierWaterfall::Unhook(const AdFormatRow& format, int tier) {
  if (AdHook* hook = Below(format, tier)) hook->Unsubscribe(&manager_, format.load);
}

bool TierWaterfall::IsCurrent(const AdFormatRow& format, const StepTexts& step, int tier) const {
  // A step without the tier test counts as current for any tier. With the test, a High event
  // arriving after the flag moved to Medium is refused.
  return !step.tierTested[tier] || Flags(format).Is(tier);
}

bool TierWaterfall::LoadAllowed(const AdFormatRow& format) const {
  if (format.loadNeedsInitialized && !manager_.isAdmobInitialized) return false;
  // Stops a duplicate request while an ad is ready or still on its way.
  if (IsReady(format) || *format.status == AdLoadingStatus::Loading) return false;
  if (format.loadNeedsAdsEnabled && !PreferenceManager::GetAdsStatus()) return false;
  if (format.loadNeedsRemoteConfig && Constantss::adsRemoteConfigStatus == "0") return false;
  return manager_.AdTypes == AdType::Ad && Reachable();
}

}  // namespace game

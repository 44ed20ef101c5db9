#pragma once
// One row of the waterfall table: everything in which one of the seven tiered
// ad formats differs from the others. Where its state lives (status, tier
// flags, hooks, loaded flag, ad objects and units), its log texts and
// analytics events per step and tier, and its own rules for loading, showing
// and each event, as named columns. TierWaterfall runs every format from its row.

#include <string>

#include "ads/AdHook.h"
#include "ads/AdLoadingStatus.h"
#include "ads/AdmobId.h"
#include "ads/TierFlags.h"
#include "ads/TierSlots.h"
#include "analytics/AdmobGAEvents.h"

namespace game {

// One step's log line and analytics event per tier.
struct StepTexts {
  PerTier<const char*> lines{};                   // null: no line on that tier
  PerTier<AdmobGAEvents> events{};
  bool reported = true;                           // false: the step sends no analytics event
  bool analyticsFirst = false;                    // the event goes out before the line
  TierSet tierTested = kEveryTier;                // on these tiers a step of a tier the format has left does nothing
};

// How a load finds its ad object.
enum class LoadObject {
  ReuseOrCreate,        // the existing object, made when missing (full-screen formats)
  CreateNew,            // a new object every load; the old one is dropped
  DestroyAndCreateNew,  // the old one is destroyed first
};

// What a no fill on the Low tier does to the flags.
enum class LowNoFill {
  BackToHigh,
  StayOnLow,
  BackToHighWithNewObject,  // and the Low object is made again for its unit
};

struct AdFormatRow {
  const char* name = "";

  // Where the format's state lives.
  AdLoadingStatus* status = nullptr;
  PerTier<bool*> flags{};
  AdHook* mediumHook = nullptr;
  AdHook* lowHook = nullptr;
  AdHook::Load load = nullptr;
  bool& (*loadedFlag)(AdmobAdsManager&) = nullptr;  // banners; null: ready means the tier's object is loaded
  const TierSlots* objects = nullptr;
  PerTier<std::string AdmobId::*> units{};
  BannerPlacement placement{};
  bool fullScreen = false;     // status changes on display and close; shows need a loaded object
  bool setsAdPlaying = false;  // Constantss::isAdPlaying while it is on screen

  // Load.
  bool loadNeedsInitialized = true;
  bool loadNeedsAdsEnabled = true;
  bool loadNeedsRemoteConfig = false;  // no load while the remote config says "0"
  bool loadUnhooksTheOtherHook = false;  // the request also leaves the hook it does not join
  LoadObject loadObject = LoadObject::ReuseOrCreate;
  bool hiddenUntilShown = false;
  StepTexts loadRequest{};

  // Show and hide.
  bool showNeedsAdsEnabled = true;
  bool showNeedsInitialized = true;
  const char* offlineShowLine = nullptr;  // offline: this debug line and event instead of the show call
  AdmobGAEvents offlineShowEvent{};
  bool showStoresReward = false;
  bool showEndsDoubleReward = false;
  bool hideBeforeShow = false;
  const char* missingLowObjectLine = nullptr;  // a show on Low without an object logs this and loads
  const char* showErrorPrefix = nullptr;       // a show that throws logs this and the error
  StepTexts showCall{};
  StepTexts willDisplay{};
  const char* hideLine = "";
  bool hidesCurrentTierOnly = false;

  // Events.
  bool loadedStartsAds = false;  // a fill marks the ads started unless ads are removed
  StepTexts loaded{};
  AdLoadingStatus noFillStatus = AdLoadingStatus::NoInventory;
  TierSet noFillClearsLoadedFlagOn = kNoTierSet;
  LowNoFill lowNoFill = LowNoFill::BackToHigh;
  StepTexts noFill{};
  bool openClearsStateWhateverTheTier = false;
  bool openUnhooks = true;
  StepTexts opened{};
  bool closeClearsStateWhateverTheTier = false;
  bool staleCloseWritesLine = false;
  bool closeRecreatesObject = false;
  TierSet closeUnhooksOn = kEveryTier;
  bool closeReturnsToHigh = false;
  bool closeLoadsNext = false;
  StepTexts closed{};
  bool paidIsClick = false;
  StepTexts clicked{};
  StepTexts failedToShow{};
  TierSet earnedUnhooksOn = kNoTierSet;
  StepTexts earned{};
};

}  // namespace game

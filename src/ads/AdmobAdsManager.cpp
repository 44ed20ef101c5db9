/*
 * Starts the ads SDK and turns the tiered formats' load, show and hide calls into runs of the
 * shared waterfall on that format's row. Awake has to come first, because it settles the unit ids
 * and the switches that later calls read; Start then initialises the SDK, whose answer sets
 * isAdmobInitialized and begins the first loads. SDK answers that change state come back as steps
 * through Poster. The rewarded interstitial has its own cycle here: load, show, dismissal, reward,
 * next load. A list of living managers lets Loaded answer without a search in the usual case.
 */
#include "ads/AdmobAdsManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "ads/AdFormatTable.h"
#include "ads/Constantss.h"
#include "ads/TierWaterfall.h"
#include "analytics/AdmobGA_Helper.h"
#include "analytics/Logging.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PreferenceManager.h"
#include "progress/StoredKeys.h"

namespace game {

using E = AdmobGAEvents;
using Step = std::function<void(AdmobAdsManager&)>;
using PostFn = std::function<void(Step)>;
using platform::AdError;
using T = AdFormatTable;

namespace {

void Log(std::string_view text) { Logging::Log(text); }
void GA(E event) { AdmobGA_Helper::GA_Log(event); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

const char* StatusName(AdLoadingStatus status) {
  switch (status) {
    case AdLoadingStatus::NotLoaded: return "NotLoaded";
    case AdLoadingStatus::Loading: return "Loading";
    case AdLoadingStatus::Loaded: return "Loaded";
    case AdLoadingStatus::NoInventory: return "NoInventory";
  }
  // Reached only by a value outside the enum, such as a bad cast; the cases above cover every
  // named status.
  return "NotLoaded";
}

const char* AdTypeName(AdType type) { return type == AdType::Ad ? "Ad" : "NoAd"; }

}  // namespace

// --- lifecycle and start-up -------------------------------------------------------

namespace {

// Every manager made and not yet freed, loaded or not.
std::vector<AdmobAdsManager*>& Made() {
  // Built on first use, so a manager constructed during static initialisation still finds a ready
  // list.
  static std::vector<AdmobAdsManager*> managers;
  return managers;
}

}  // namespace

AdmobAdsManager::AdmobAdsManager() { Made().push_back(this); }

// Loaded dereferences the pointers in this list, so each manager must take itself out before its
// memory goes.
AdmobAdsManager::~AdmobAdsManager() { std::erase(Made(), this); }

AdmobAdsManager* AdmobAdsManager::Loaded() {
  const auto& managers = Made();
  if (managers.empty()) return nullptr;
  const platform::Engine* engine = platform::Engine::CurrentOrNull();
  // The shortcut needs both a single manager and a current engine. The engine then says whether it
  // visits that object, inactive ones included; if it does not, the answer is null. A single
  // manager without an engine falls through to the search below, as several managers do.
  if (managers.size() == 1 && engine != nullptr) {
    return engine->Visits(*managers.front(), true) ? managers.front() : nullptr;
  }
  // With more than one, which the search meets first is the search's to say.
  return platform::Object::FindObjectOfType<AdmobAdsManager>(true);
}

void AdmobAdsManager::Awake() {
  instance = this;
  platform::Object::DontDestroyOnLoad(&gameObject());
  // A missing key reads as 0, so ads stay on until exactly 1 has been stored.
  removeAds = platform::PlayerPrefs::GetInt(StoredKeys::RemoveAds, 0) == 1;
  // The bound is exclusive: a device reporting 1024 gets NoAd, one reporting 1025 gets Ad.
  if (platform::Application::systemMemorySize() > 1024) {
    platform::Debug::Log("GG >> System Memory is greater than 1024, Showing Ads");
    AdTypes = AdType::Ad;
  } else {
    platform::Debug::Log("GG >> System Memory is less than or equal to 1024, Not Showing Ads");
    AdTypes = AdType::NoAd;
  }
  // This is a copy taken once. Changing enableTestAds or either id set after Awake does not alter
  // the units requested.
  ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;
}

void AdmobAdsManager::Start() {
  // The status is static and may still hold a previous manager's value, so it is set back before
  // the SDK starts.
  riAdStatus = AdLoadingStatus::NotLoaded;
  try {
    Initialize();
  } catch (const std::exception&) {  // a failed start leaves the game without ads, quietly
  }
}

void AdmobAdsManager::OnDestroy() {
  // A later manager's Awake may have replaced instance already; the test keeps the older one's
  // destruction from clearing the newer pointer.
  if (instance == this) instance = nullptr;
}

void AdmobAdsManager::initAdmob() {
  try {
    Initialize();
  } catch (const std::exception&) {
    Log("E_Admob_Initialization");
  }
}

// The SDK answers on its own thread; the walk runs on the main thread, since it
// creates ad objects and starts loads.
void AdmobAdsManager::Initialize() {
  GA(E::Initializing);
  // Taken here so that the SDK's callback captures only the poster and never touches this object
  // from its own thread.
  PostFn post = Poster();
  platform::MobileAds::Initialize([post](const platform::InitializationStatus& status) {
    post([status](AdmobAdsManager& m) { m.OnInitializationComplete(status); });
  });
  // The five seconds give the SDK time to answer. If isAdmobInitialized is still false by then,
  // the load returns at its first check, and a later show call without a ready ad makes the
  // request instead.
  Invoke("LoadRewardedInterstitialBY", 5.0F, [this] { LoadRewardedInterstitialBY(); });
}

void AdmobAdsManager::OnInitializationComplete(const platform::InitializationStatus& status) {
  Log("GG >> Admob:Initialized");
  GA(E::Initialized);
  for (const auto& [className, adapter] : status) {
    if (adapter.initializationState == platform::AdapterState::NotReady) {
      Log("GG >> Adapter: " + adapter.description + " not ready.Name=" + className);
      GA(E::AdaptersNotInitialized);
      // An adapter that is not ready is only reported; skipping the rest keeps it from starting
      // the first loads.
      continue;
    }
    Log("GG >> Adapter: " + className + " is initialized.");
    MediationAdapterConsent(className);
  }
  // Set even when no adapter's name matched and nothing was loaded, so that later load calls are
  // let through.
  isAdmobInitialized = true;
}

// Only an adapter whose class name contains "MobileAds", in that exact case, goes further. For
// such a name this starts the first interstitial, small banner and medium banner loads; the other
// names return at once.
void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  if (AdapterClassname.find("MobileAds") == std::string::npos) return;
  platform::Debug::Log("GG >> Admob consent is send");
  // Set before the loads below, not after the adapter loop, because a format's load can refuse to
  // run while the SDK counts as uninitialised.
  isAdmobInitialized = true;
  CreateAdsObjects();
  LoadInterstitial();
  LoadSmallBanner();
  LoadMediumBanner();
}

// Makes objects for two formats only, on each tier from High to Low, which is six CreateObject
// calls. The banners and the video format are not prepared here.
void AdmobAdsManager::CreateAdsObjects() {
  TierWaterfall waterfall = Waterfall();
  for (int tier = kHigh; tier <= kLow; ++tier) {
    waterfall.CreateObject(AdFormatTable::interstitial, tier);
    waterfall.CreateObject(AdFormatTable::rewardedVideo, tier);
  }
}

// Repeats the first loads on demand. Unlike MediationAdapterConsent it does not set the
// initialised flag, so before the SDK has answered it does nothing.
void AdmobAdsManager::LoadAllAds() {
  if (!isAdmobInitialized) return;
  CreateAdsObjects();
  LoadInterstitial();
  LoadSmallBanner();
  LoadMediumBanner();
}

// The returned function can be copied into SDK callbacks and called from their thread. It carries
// a raw pointer beside a weak life token, so it does not keep the manager alive.
PostFn AdmobAdsManager::Poster() {
  return [alive = LifeToken(), self = this](Step step) {
    platform::MobileAds::ExecuteInUpdate([alive, self, step = std::move(step)] {
      // Tested when the step runs, not when it is posted, because the manager may be freed while
      // the step waits; self must not be dereferenced before this.
      if (alive.expired()) return;
      step(*self);
    });
  };
}

void AdmobAdsManager::Post(Step step) { Poster()(std::move(step)); }

// A new waterfall object is made for each call, so whatever must last between calls belongs in the
// fields and statics that the format rows point to.
TierWaterfall AdmobAdsManager::Waterfall() { return TierWaterfall(*this); }

// --- readiness ------------------------------------------------------------------------

bool AdmobAdsManager::IsRewardedAdReady() { return Waterfall().IsReady(T::rewardedVideo); }
// Both parts are needed: the pointer still holds the old ad after it has been displayed, and only
// the flag tells that it is used up.
bool AdmobAdsManager::IsRewardedInterstitialAdReady() { return rewardedInterstitialAd && rewardedInterstitialLoaded; }
// The medium and small banner flags are static and outlive a manager, while the adaptive and smart
// ones below start false with each new manager.
bool AdmobAdsManager::IsMediumBannerReady() { return isMediumBannerLoaded; }
bool AdmobAdsManager::IsSmallBannerReady() { return isSmallBannerLoaded; }
bool AdmobAdsManager::IsSmallAdaptiveBannerReady() { return isSmallAdaptiveBannerLoaded; }
bool AdmobAdsManager::IsSmallSmartBannerReady() { return isSmallSmartBannerLoaded; }
bool AdmobAdsManager::IsVideoAdReady() { return Waterfall().IsReady(T::video); }
bool AdmobAdsManager::IsInterstitialAdReady() { return Waterfall().IsReady(T::interstitial); }

// --- banners --------------------------------------------------------------------------

void AdmobAdsManager::LoadSmallBanner() { Waterfall().Load(T::smallBanner); }
void AdmobAdsManager::LoadMediumBanner() { Waterfall().Load(T::mediumBanner); }
void AdmobAdsManager::LoadSmallAdaptiveBanner() { Waterfall().Load(T::smallAdaptiveBanner); }
void AdmobAdsManager::LoadSmallSmartBanner() { Waterfall().Load(T::smallSmartBanner); }
void AdmobAdsManager::ShowSmallBanner(AdPosition pos) { Waterfall().Show(T::smallBanner, pos); }
void AdmobAdsManager::ShowSmallAdaptiveBanner(AdPosition pos) { Waterfall().Show(T::smallAdaptiveBanner, pos); }
void AdmobAdsManager::ShowSmallSmartBanner(AdPosition pos) { Waterfall().Show(T::smallSmartBanner, pos); }
void AdmobAdsManager::ShowMediumBanner(AdPosition pos) { Waterfall().Show(T::mediumBanner, pos); }
void AdmobAdsManager::HideSmallBannerEvent() { Waterfall().Hide(T::smallBanner); }
void AdmobAdsManager::HideSmallAdaptiveBannerEvent() { Waterfall().Hide(T::smallAdaptiveBanner); }
void AdmobAdsManager::HideSmallSmartBannerEvent() { Waterfall().Hide(T::smallSmartBanner); }
void AdmobAdsManager::HideMediumBannerEvent() { Waterfall().Hide(T::mediumBanner); }

void AdmobAdsManager::DestroySmallAdaptiveBannerEvent() {
  // The loop takes the addresses of the fields, so the reset below empties the manager's own
  // pointers and not copies. Tiers without a banner are skipped.
  for (auto* banner : {&SmallAdaptiveBannerhighEcpm, &SmallAdaptiveBannerMediumEcpm, &SmallAdaptiveBannerLowEcpm}) {
    if (!*banner) continue;
    Log("GG >> Admob:smallAdaptiveBanner:Hide");
    (*banner)->Destroy();
    banner->reset();
  }
  isSmallAdaptiveBannerLoaded = false;
  // Puts the format back on its top tier, so the next load asks for the High unit whichever tier
  // had filled before.
  TierFlags(T::smallAdaptiveBanner.flags).Set(kHigh);
}

// --- interstitial and video -------------------------------------------------------------

void AdmobAdsManager::LoadInterstitial() { Waterfall().Load(T::interstitial); }
void AdmobAdsManager::LoadVideo() { Waterfall().Load(T::video); }
void AdmobAdsManager::ShowInterstitial() { Waterfall().Show(T::interstitial, AdPosition::Top); }
void AdmobAdsManager::ShowVideo() { Waterfall().Show(T::video, AdPosition::Top); }
void AdmobAdsManager::OnInterstitialClose() {}

// --- rewarded formats ----------------------------------------------------------------------

void AdmobAdsManager::LoadRewardedVideo() { Waterfall().Load(T::rewardedVideo); }

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  Waterfall().Show(T::rewardedVideo, AdPosition::Top, std::move(_delegate));
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() {
  ShowRewardedVideo([] { Log("Reward Successfully Given!"); });
}

void AdmobAdsManager::LoadRewardedInterstitialBY() {
  platform::Debug::Log(std::string("Rewarded Interstitial Loading...") + TrueFalse(isAdmobInitialized) + "_ ! _ " +
                       StatusName(riAdStatus) + " _ ! _ " + AdTypeName(AdTypes));
  // Readiness here goes by the ad pointer and the loaded flag; riAdStatus is only logged and does
  // not hold a request back.
  if (!isAdmobInitialized || IsRewardedInterstitialAdReady() || AdTypes == AdType::NoAd) {
    Log("GG >> Returning from Loading Rewarded Interstitial");
    Log(std::string("GG >> The Value of IsRewardedInterstitialAdReady is: ") +
        TrueFalse(IsRewardedInterstitialAdReady()));
    return;
  }
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) return;
  PostFn post = Poster();
  // The load result arrives on the SDK's thread: only the log line is written
  // there; the ad is taken on the main thread.
  platform::MobileAds::LoadRewardedInterstitial(
      ADMOB_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID, platform::AdRequest{},
      [post](std::shared_ptr<platform::RewardedInterstitialAd> ad, std::optional<AdError> error) {
        Log("RIAD : Loaded Call Back");
        if (error) {
          platform::Debug::Log(error->message);
          return;
        }
        // The callback can bring neither an error nor an ad; nothing is stored then.
        if (!ad) return;
        // The step shares ownership of the ad, which keeps it alive until the main thread takes
        // it. If the manager is gone, the ad is released with the dropped step.
        post([ad](AdmobAdsManager& m) {
          m.rewardedInterstitialAd = ad;
          m.AttachRewardedInterstitial(*ad);
          Log("GG >> Admob:riad:Loaded");
          // Raised last, so a ready answer implies that the ad is stored and its handlers are
          // attached.
          m.rewardedInterstitialLoaded = true;
        });
      });
  riAdStatus = AdLoadingStatus::Loading;
  Log("GG >> Admob:riad:LoadRequest");
  GA(E::LoadRewardedInterstitialAd);
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  Log("GG >> Admob:riad:ShowCall");
  // Stored before any check, so a call that shows nothing still replaces the previous delegate.
  // The field is static: one delegate is held for the whole process.
  NotifyReward = std::move(_delegate);
  GA(E::ShowRewardedInterstitialAd);
  if (!isAdmobInitialized) return;
  if (!IsRewardedInterstitialAdReady()) {
    // Only starts a load. The ad is not shown when it arrives; the caller has to ask again.
    LoadRewardedInterstitialBY();
    return;
  }
  Log("GG >> Admob:riad:WillDisplay");
  GA(E::RewardedInterstitialAdWillDisplay);
  // The SDK's reward callback is left empty because the delegate runs from the dismissal handler,
  // after the ad has closed.
  rewardedInterstitialAd->Show([](platform::Reward) {});
  TierWaterfall::EndDoubleReward();
}

// The rewarded interstitial stands outside the waterfall: one unit, its load
// result delivered to a callback.
void AdmobAdsManager::AttachRewardedInterstitial(platform::RewardedInterstitialAd& ad) {
  // The handlers below capture the poster and not the ad, since an ad holding a shared pointer to
  // itself through its own handlers would never be freed.
  PostFn post = Poster();
  ad.OnAdFailedToPresentFullScreenContent.Add([post](const AdError&) {
    platform::Debug::Log("Rewarded interstitial ad has failed to present.");
    post([](AdmobAdsManager&) {
      riAdStatus = AdLoadingStatus::NotLoaded;
      Log("GG >> Admob:riad:FailedToShow");
    });
  });
  ad.OnAdDidPresentFullScreenContent.Add([post] {
    platform::Debug::Log("Rewarded interstitial ad has presented.");
    post([](AdmobAdsManager& s) {
      riAdStatus = AdLoadingStatus::NotLoaded;
      // Cleared on display, ahead of the dismissal: the reload made there would otherwise find the
      // ad still ready and return without a request.
      s.rewardedInterstitialLoaded = false;
      Log("GG >> Admob:riad:Displayed");
      GA(E::RewardedInterstitialAdDisplayed);
    });
  });
  ad.OnAdDidDismissFullScreenContent.Add([post] {
    platform::Debug::Log("Rewarded interstitial ad has dismissed presentation.");
    post([](AdmobAdsManager& s) { s.OnRewardedInterstitialDismissed(); });
  });
  ad.OnPaidEvent.Add([](const platform::AdValue&) {
    platform::Debug::Log("Rewarded interstitial ad has received a paid event.");
  });
}

void AdmobAdsManager::OnRewardedInterstitialDismissed() {
  riAdStatus = AdLoadingStatus::NotLoaded;
  Log("GG >> Admob:riad:Closed");
  GA(E::RewardedInterstitialAdClosed);
  Post([](AdmobAdsManager&) {
    Log("GG >> give reward to user after watching riAd");
    // The delegate can be empty, for instance after ResetProcessState, and calling an empty
    // std::function throws. The reward event below is sent either way.
    if (NotifyReward) NotifyReward();
    GA(E::RewardedInterstitialAdReward);
  });
  LoadRewardedInterstitialBY();
}

// --- process state ----------------------------------------------------------------------------

void AdmobAdsManager::ResetProcessState() {
  TierWaterfall::ResetAll();
  riAdStatus = AdLoadingStatus::NotLoaded;
  isSmallBannerLoaded = false;
  isMediumBannerLoaded = false;
  IsInitilized = false;
  NotifyReward = nullptr;
  instance = nullptr;
  Constantss::ResetToDefaults();
}

}  // namespace game

// The ads-enabled test lives beside the flag it reads.
namespace game {

// False both when no manager is found and when ads were removed, so a caller asking before the
// manager exists is told no. The AdTypes memory check plays no part in this answer.
bool PreferenceManager::GetAdsStatus() {
  const AdmobAdsManager* manager = AdmobAdsManager::Loaded();
  return manager != nullptr && !manager->removeAds;
}

}  // namespace game

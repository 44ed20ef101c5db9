#include "ads/AdmobAdsManager.h"

#include <array>
#include <exception>
#include <utility>

#include "ads/Constantss.h"
#include "analytics/AdmobGA_Helper.h"
#include "analytics/Logging.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PreferenceManager.h"

namespace game {

using E = AdmobGAEvents;
using Step = std::function<void(AdmobAdsManager&)>;
using PostFn = std::function<void(Step)>;
using platform::AdError;
using platform::AdSize;
using platform::BannerView;
using platform::InterstitialAd;
using platform::RewardedAd;

namespace {

constexpr int kHigh = 0;
constexpr int kMedium = 1;
constexpr int kLow = 2;
constexpr int kNoTier = -1;

template <typename T>
using PerTier = std::array<T, 3>;

// The three tier flags of one format; every write keeps exactly one set.
struct TierFlags {
  PerTier<bool*> flag;

  int Current() const {
    for (int tier = kHigh; tier <= kLow; ++tier) {
      if (*flag[tier]) return tier;
    }
    return kNoTier;
  }
  bool Is(int tier) const { return *flag[tier]; }
  void Set(int tier) const {
    for (int t = kHigh; t <= kLow; ++t) *flag[t] = (t == tier);
  }
};

void Log(std::string_view text) { Logging::Log(text); }
void GA(E event) { AdmobGA_Helper::GA_Log(event); }

bool Reachable() {
  const auto reach = platform::Application::internetReachability();
  return reach == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reach == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

const char* StatusName(AdLoadingStatus status) {
  switch (status) {
    case AdLoadingStatus::NotLoaded: return "NotLoaded";
    case AdLoadingStatus::Loading: return "Loading";
    case AdLoadingStatus::Loaded: return "Loaded";
    case AdLoadingStatus::NoInventory: return "NoInventory";
  }
  return "NotLoaded";
}

const char* AdTypeName(AdType type) { return type == AdType::Ad ? "Ad" : "NoAd"; }

void SetShowing2XRewardedDone() {
  if (platform::PlayerPrefs::GetInt("Showing2XRewarded", 0) == 1) platform::PlayerPrefs::SetInt("Showing2XRewarded", 0);
}

}  // namespace

// The per-format load, show and event steps. Every event handler attached to
// an ad object only posts its step; the steps below run on the main thread.
class AdmobAdsManager::Steps {
 public:
  // Flags and hooks per format.
  static TierFlags InterstitialFlags() { return {{&Interstitial_High, &Interstitial_Medium, &Interstitial_Low}}; }
  static TierFlags VideoFlags() { return {{&Video_High_Ecpm, &Video_Medium_Ecpm, &Video_Low_Ecpm}}; }
  static TierFlags SmallFlags() {
    return {{&SmallBanner_High_Ecpm, &SmallBanner_Medium_Ecpm, &SmallBanner_LowEcpm}};
  }
  static TierFlags AdaptiveFlags() {
    return {{&smallAdaptiveBanner_High_Ecpm, &SmallAdaptiveBanner_Medium_Ecpm, &SmallAdaptiveBanner_Low_Ecpm}};
  }
  static TierFlags SmartFlags() {
    return {{&SmallSmartBanner_High_Ecpm, &SmallSmartBanner_Medium_Ecpm, &SmallSmartBanner_Low_Ecpm}};
  }
  static TierFlags MediumFlags() {
    return {{&MediumBanner_High_Ecpm, &MediumBanner_Medium_Ecpm, &MediumBanner_Low_Ecpm}};
  }
  static TierFlags RewardedFlags() {
    return {{&RewardVideo_High_ECPM, &RewardVideo_Medium_Ecpm, &RewardVideo_Low_Ecpm}};
  }

  // The hook below a tier: Medium below High, Low below Medium, none below Low.
  static AdHook* Below(int tier, AdHook& medium, AdHook& low) {
    if (tier == kHigh) return &medium;
    if (tier == kMedium) return &low;
    return nullptr;
  }
  static void Unhook(AdmobAdsManager& m, int tier, AdHook& medium, AdHook& low, AdHook::Load load) {
    if (AdHook* hook = Below(tier, medium, low)) hook->Unsubscribe(&m, load);
  }
  static void Subscribe(AdmobAdsManager& m, int tier, AdHook& medium, AdHook& low, AdHook::Load load) {
    if (AdHook* hook = Below(tier, medium, low)) hook->Subscribe(&m, load);
  }
  static void Raise(int tier, AdHook& medium, AdHook& low) {
    if (AdHook* hook = Below(tier, medium, low)) hook->Raise();
  }
  // Moves a failed tier down; from Low, back to High or staying, per format.
  static void StepDown(const TierFlags& flags, int tier, bool lowReturnsToHigh) {
    if (tier == kHigh) flags.Set(kMedium);
    if (tier == kMedium) flags.Set(kLow);
    if (tier == kLow && lowReturnsToHigh) flags.Set(kHigh);
  }

  // Objects and units per format and tier.
  static std::shared_ptr<InterstitialAd>& Interstitial(AdmobAdsManager& m, int tier) {
    return tier == kHigh ? m.interstitial : tier == kMedium ? m.interstitial2 : m.interstitial3;
  }
  static const std::string& InterstitialUnit(const AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM
           : tier == kMedium ? m.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM
                             : m.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM;
  }
  static std::shared_ptr<InterstitialAd>& Video(AdmobAdsManager& m, int tier) {
    return tier == kHigh ? m.videoAd : tier == kMedium ? m.videoAd2 : m.videoAd3;
  }
  static const std::string& VideoUnit(const AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.ADMOB_ID.ADMOB_VIDEO_AD_ID_HIGH_ECPM
           : tier == kMedium ? m.ADMOB_ID.ADMOB_VIDEO_AD_ID_MEDIUM_ECPM
                             : m.ADMOB_ID.ADMOB_VIDEO_AD_ID_LOW_ECPM;
  }
  static const std::string& BannerUnit(const AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.ADMOB_ID.ADMOB_BANNER_AD_ID_HIGH__ECPM
           : tier == kMedium ? m.ADMOB_ID.ADMOB_BANNER_AD_ID_MEDIUM__ECPM
                             : m.ADMOB_ID.ADMOB_BANNER_AD_ID_LOW__ECPM;
  }
  static const std::string& MediumUnit(const AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM
           : tier == kMedium ? m.ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM
                             : m.ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM;
  }
  static std::shared_ptr<BannerView>& Small(AdmobAdsManager& m, int tier) {
    return tier == kHigh ? m.SmallBanner_High_ECPM : tier == kMedium ? m.SmallBanner_Medium_ECPM : m.SmallBanner_Low_ECPM;
  }
  static std::shared_ptr<BannerView>& Adaptive(AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.SmallAdaptiveBannerhighEcpm
           : tier == kMedium ? m.SmallAdaptiveBannerMediumEcpm
                             : m.SmallAdaptiveBannerLowEcpm;
  }
  static std::shared_ptr<BannerView>& Smart(AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.SmallSmartBannerHighEcpm
           : tier == kMedium ? m.SmallSmartBannermediumEcpm
                             : m.SmallSmartBannerLowEcpm;
  }
  static std::shared_ptr<BannerView>& Medium(AdmobAdsManager& m, int tier) {
    return tier == kHigh ? m.MediumBannerHighEcpm : tier == kMedium ? m.MediumBannerMediumEcpm : m.MediumBannerLowEcpm;
  }
  static std::shared_ptr<RewardedAd>& Rewarded(AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.rewardBasedVideoHighEcpm
           : tier == kMedium ? m.rewardBasedVideoMediumEcpm
                             : m.rewardBasedVideoLowEcpm;
  }
  static const std::string& RewardedUnit(const AdmobAdsManager& m, int tier) {
    return tier == kHigh     ? m.ADMOB_ID.ADMOB_REWARDED_AD_ID_High_ECPM
           : tier == kMedium ? m.ADMOB_ID.ADMOB_REWARDED_AD_ID_Medium_ECPM
                             : m.ADMOB_ID.ADMOB_REWARDED_AD_ID_Low_ECPM;
  }

  // --- interstitial -------------------------------------------------------

  static void AttachInterstitial(AdmobAdsManager& m, InterstitialAd& ad, int tier) {
    if (ad.OnAdLoaded.Count() > 0) return;  // handlers go on an object once
    PostFn post = m.Poster();
    ad.OnAdLoaded.Add([post, tier] { post([tier](AdmobAdsManager& s) { InterstitialLoaded(s, tier); }); });
    ad.OnAdFailedToLoad.Add([post, tier](const AdError& error) {
      post([tier, error](AdmobAdsManager& s) { InterstitialNoFill(s, tier, error); });
    });
    ad.OnAdOpening.Add([post, tier] { post([tier](AdmobAdsManager& s) { InterstitialOpened(s, tier); }); });
    ad.OnAdClosed.Add([post, tier] { post([tier](AdmobAdsManager& s) { InterstitialClosed(s, tier); }); });
  }

  static void InterstitialLoaded(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:iad:Loaded_H_Ecpm", "GG >> Admob:iad:Loaded_M_Ecpm",
                                                    "GG >> Admob:iad:Loaded_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::InterstitialAdLoadedHigh, E::InterstitialAdLoadedMedium,
                                           E::InterstitialAdLoadedLow};
    const TierFlags flags = InterstitialFlags();
    if (!flags.Is(tier)) return;
    iAdStatus = AdLoadingStatus::Loaded;
    flags.Set(tier);
    Unhook(m, tier, mediumECPM, lowEcpm, &AdmobAdsManager::LoadInterstitial);
    Log(kLines[tier]);
    GA(kEvents[tier]);
    if (platform::PlayerPrefs::GetInt("RemoveAds", 0) != 1) IsInitilized = true;
  }

  static void InterstitialNoFill(AdmobAdsManager& /*m*/, int tier, const AdError& error) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:iad:NoInventory_H_Ecpm :: ",
                                                    "GG >> Admob:iad:NoInventory_M_Ecpm :: ",
                                                    "GG >> Admob:iad:NoInventory_L_Ecpm :: "};
    static constexpr PerTier<E> kEvents = {E::InterstitialAdNoInventoryHigh, E::InterstitialAdNoInventoryMedium,
                                           E::InterstitialAdNoInventorylow};
    const TierFlags flags = InterstitialFlags();
    if (!flags.Is(tier)) return;
    iAdStatus = AdLoadingStatus::NoInventory;
    Log(std::string(kLines[tier]) + error.message);
    GA(kEvents[tier]);
    StepDown(flags, tier, true);
    Raise(tier, mediumECPM, lowEcpm);
  }

  static void InterstitialOpened(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:iad:Displayed_H_Ecpm",
                                                    "GG >> Admob:iad:Displayed_M_Ecpm",
                                                    "GG >> Admob:iad:Displayed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::InterstitialAdDisplayedHigh, E::InterstitialAdDisplayedMedium,
                                           E::InterstitialAdDisplayedLow};
    iAdStatus = AdLoadingStatus::NotLoaded;
    Constantss::isAdPlaying = true;
    if (tier != kLow && !InterstitialFlags().Is(tier)) return;
    GA(kEvents[tier]);
    Log(kLines[tier]);
    Unhook(m, tier, mediumECPM, lowEcpm, &AdmobAdsManager::LoadInterstitial);
  }

  static void InterstitialClosed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:iad:Closed_H_Ecpm", "GG >> Admob:iad:Closed_M_Ecpm",
                                                    "GG >> Admob:iad:Closed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::InterstitialAdClosed_High_ECPM, E::InterstitialAdClosed_Medium_ECPM,
                                           E::InterstitialAdClosed_Low_ECPM};
    GA(kEvents[tier]);
    Constantss::isAdPlaying = false;
    iAdStatus = AdLoadingStatus::NotLoaded;
    const TierFlags flags = InterstitialFlags();
    if (flags.Is(tier)) {
      std::shared_ptr<InterstitialAd>& ad = Interstitial(m, tier);
      if (ad) ad->Destroy();
      ad = platform::MobileAds::CreateInterstitial(InterstitialUnit(m, tier));
      Unhook(m, tier, mediumECPM, lowEcpm, &AdmobAdsManager::LoadInterstitial);
      flags.Set(kHigh);
      Log(kLines[tier]);
    }
    m.LoadInterstitial();
  }

  // --- interstitial video -------------------------------------------------

  static void AttachVideo(AdmobAdsManager& m, InterstitialAd& ad, int tier) {
    if (ad.OnAdLoaded.Count() > 0) return;
    PostFn post = m.Poster();
    ad.OnAdLoaded.Add([post, tier] { post([tier](AdmobAdsManager& s) { VideoLoaded(s, tier); }); });
    ad.OnAdFailedToLoad.Add([post, tier](const AdError& error) {
      post([tier, error](AdmobAdsManager& s) { VideoNoFill(s, tier, error); });
    });
    ad.OnAdOpening.Add([post, tier] { post([tier](AdmobAdsManager& s) { VideoOpened(s, tier); }); });
    ad.OnAdClosed.Add([post, tier] { post([tier](AdmobAdsManager& s) { VideoClosed(s, tier); }); });
  }

  static void VideoLoaded(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<E> kEvents = {E::VideoAdLoaded_H_ECPM, E::VideoAdLoaded_M_ECPM, E::VideoAdLoaded_L_ECPM};
    if (tier == kHigh && !VideoFlags().Is(kHigh)) return;
    vAdStatus = AdLoadingStatus::Loaded;
    Log("GG >> Admob:vad:Loaded");
    GA(kEvents[tier]);
    Unhook(m, tier, videomediumEcpm, videoLowEcpm, &AdmobAdsManager::LoadVideo);
  }

  static void VideoNoFill(AdmobAdsManager& /*m*/, int tier, const AdError& error) {
    static constexpr PerTier<E> kEvents = {E::VideoAdNoInventory_H_ECPM, E::VideoAdNoInventory_M_ECPM,
                                           E::VideoAdNoInventory_L_ECPM};
    const TierFlags flags = VideoFlags();
    if (tier != kLow && !flags.Is(tier)) return;
    vAdStatus = AdLoadingStatus::NoInventory;
    Log("GG >> Admob:vad:NoInventory :: " + error.message);
    GA(kEvents[tier]);
    if (tier == kLow) return;
    StepDown(flags, tier, false);
    Raise(tier, videomediumEcpm, videoLowEcpm);
  }

  static void VideoOpened(AdmobAdsManager& /*m*/, int tier) {
    static constexpr PerTier<E> kEvents = {E::VideoAdDisplayed_H_ECPM, E::VideoAdDisplayed_M_ECPM,
                                           E::VideoAdDisplayed_L_ECPM};
    if (tier == kHigh && !VideoFlags().Is(kHigh)) return;
    vAdStatus = AdLoadingStatus::NotLoaded;
    Log(tier == kHigh ? "GG >> Admob:vad:Displayed_H_ECPM" : "GG >> Admob:vad:Displayed");
    GA(kEvents[tier]);
    Constantss::isAdPlaying = true;
  }

  static void VideoClosed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<E> kEvents = {E::VideoAdClosed_High_ECPM, E::VideoAdClosed_Medium_ECPM,
                                           E::VideoAdClosed_Low_ECPM};
    if (tier == kLow || VideoFlags().Is(tier)) {
      std::shared_ptr<InterstitialAd>& ad = Video(m, tier);
      if (ad) ad->Destroy();
      ad = platform::MobileAds::CreateInterstitial(VideoUnit(m, tier));
      AttachVideo(m, *ad, tier);
      Unhook(m, tier, videomediumEcpm, videoLowEcpm, &AdmobAdsManager::LoadVideo);
    }
    vAdStatus = AdLoadingStatus::NotLoaded;
    Log("GG >> Admob:vad:Closed");
    GA(kEvents[tier]);
    Constantss::isAdPlaying = false;
  }

  // --- banners --------------------------------------------------------------

  // What differs between the four banner formats.
  struct Banner {
    TierFlags flags;
    AdHook* mediumHook;
    AdHook* lowHook;
    AdHook::Load load;
    AdLoadingStatus* status;
    bool* loaded;
    std::shared_ptr<BannerView>& (*object)(AdmobAdsManager&, int);
    const std::string& (*unit)(const AdmobAdsManager&, int);
    AdSize size;
    AdPosition createdAt;
    bool hiddenAfterLoad;
    bool destroyEarlier;
    bool hideBeforeShow;
    PerTier<const char*> loadLines, showLines, willDisplayLines;
    PerTier<E> loadEvents, showEvents;
  };

  static Banner SmallBanner(AdmobAdsManager& m) {
    return {SmallFlags(), &SmallBannerMediumECPM, &SmallBannerLowEcpm, &AdmobAdsManager::LoadSmallBanner,
            &smallBannerStatus, &isSmallBannerLoaded, &Small, &BannerUnit, AdSize::SmartBanner, AdPosition::Top,
            true, false, true,
            {"GG >> Admob:smallBanner:LoadRequest_H_Ecpm", "GG >> Admob:smallBanner:LoadRequest_M_Ecpm",
             "GG >> Admob:smallBanner:LoadRequest_L_Ecpm"},
            {"GG >> Admob:smallBanner:ShowCall_H_Ecpm", "GG >> Admob:smallBanner:ShowCall_M_Ecpm",
             "GG >> Admob:smallBanner:ShowCall_L_Ecpm"},
            {"GG >> Admob:smallBanner:WillDisplay", "GG >> Admob:smallBanner:WillDisplay_M_Ecpm",
             "GG >> Admob:smallBanner:WillDisplay_L_Ecpm"},
            {E::LoadSmallBanner_H_Ecpm, E::LoadSmallBanner_M_Ecpm, E::LoadSmallBanner_L_Ecpm},
            {E::ShowSmallBanner_H_Ecpm, E::ShowSmallBanner_M_Ecpm, E::ShowSmallBanner_L_Ecpm}};
    (void)m;
  }
  static Banner AdaptiveBanner(AdmobAdsManager& m) {
    return {AdaptiveFlags(), &SmallAdaptivebannerMediumEcpm, &SmallAdaptivebannerLowEcpm,
            &AdmobAdsManager::LoadSmallAdaptiveBanner, &smallAdaptiveBannerStatus, &m.isSmallAdaptiveBannerLoaded,
            &Adaptive, &BannerUnit, AdSize::AnchoredAdaptive, AdPosition::Top, false, true, true,
            {"GG >> Admob:smallAdaptiveBanner:LoadRequest_H_Ecpm", "GG >> Admob:smallAdaptiveBanner:LoadRequest_M_Ecpm",
             "GG >> Admob:smallAdaptiveBanner:LoadRequest_L_Ecpm"},
            {"GG >> Admob:smallAdaptiveBanner:ShowCall_H_Ecpm", "GG >> Admob:smallAdaptiveBanner:ShowCall_M_Ecpm",
             "GG >> Admob:smallAdaptiveBanner:ShowCall_L_Ecpm"},
            {"GG >> Admob:smallAdaptiveBanner:WillDisplay_H_Ecpm", "GG >> Admob:smallAdaptiveBanner:WillDisplay_M_Ecpm",
             "GG >> Admob:smallAdaptiveBanner:WillDisplay_L_Ecpm"},
            {E::LoadSmallAdaptiveBanner_H_Ecpm, E::LoadSmallAdaptiveBanner_M_Ecpm, E::LoadSmallAdaptiveBanner_L_Ecpm},
            {E::ShowSmallAdaptiveBanner_H_Ecpm, E::ShowSmallAdaptiveBanner_M_Ecpm, E::ShowSmallAdaptiveBanner_L_Ecpm}};
  }
  static Banner SmartBanner(AdmobAdsManager& m) {
    return {SmartFlags(), &SmallsmartBannermediumEcpm, &SmallsmartBannerLowEcpm,
            &AdmobAdsManager::LoadSmallSmartBanner, &smallSmartBannerStatus, &m.isSmallSmartBannerLoaded, &Smart,
            &BannerUnit, AdSize::SmartBanner, AdPosition::Top, true, true, true,
            {"GG >> Admob:smallSmartBanner:LoadRequest", "GG >> Admob:smallSmartBanner:LoadRequest_M_Ecpm",
             "GG >> Admob:smallSmartBanner:LoadRequest_L_Ecpm"},
            {"GG >> Admob:smallSmartBanner:ShowCall_H_Ecpm", "GG >> Admob:smallSmartBanner:ShowCall_M_Ecpm",
             "GG >> Admob:smallSmartBanner:ShowCall_L_Ecpm"},
            {"GG >> Admob:smallSmartBanner:WillDisplay_H_Ecpm", "GG >> Admob:smallSmartBanner:WillDisplay_M_Ecpm",
             "GG >> Admob:smallSmartBanner:WillDisplay_L_Ecpm"},
            {E::LoadSmallSmartBanner_H_Ecpm, E::LoadSmallSmartBanner_M_Ecpm, E::LoadSmallSmartBanner_L_Ecpm},
            {E::ShowSmallSmartBanner_H_Ecpm, E::ShowSmallSmartBanner_M_Ecpm, E::ShowSmallSmartBanner_L_Ecpm}};
  }
  static Banner MediumBanner(AdmobAdsManager& m) {
    return {MediumFlags(), &MediumbannerMediumEcpm, &MediumbannerLowEcpm, &AdmobAdsManager::LoadMediumBanner,
            &mediumBannerStatus, &isMediumBannerLoaded, &Medium, &MediumUnit, AdSize::MediumRectangle,
            AdPosition::BottomLeft, true, false, false,
            {"GG >> Admob:mediumBanner:LoadRequest_H_Ecpm", "GG >> Admob:mediumBanner:LoadRequest_M_Ecpm",
             "GG >> Admob:mediumBanner:LoadRequest_L_Ecpm"},
            {"GG >> Admob:mediumBanner:ShowCall_H_Ecpm", "GG >> Admob:mediumBanner:ShowCall_M_Ecpm",
             "GG >> Admob:mediumBanner:ShowCall_L_Ecpm"},
            {"GG >> Admob:mediumBanner:WillDisplay_H_Ecpm", "GG >> Admob:mediumBanner:WillDisplay_M_Ecpm",
             "GG >> Admob:mediumBanner:WillDisplay_L_Ecpm"},
            {E::LoadMediumBanner_H_Ecpm, E::LoadMediumBanner_M_Ecpm, E::LoadMediumBanner_L_Ecpm},
            {E::ShowMediumBanner_H_Ecpm, E::ShowMediumBanner_M_Ecpm, E::ShowMediumBanner_L_Ecpm}};
    (void)m;
  }

  // The load guards (ads allowed, not loaded, not loading, online) come first.
  static void LoadBanner(AdmobAdsManager& m, const Banner& b, bool needsInitialized,
                         void (*attach)(AdmobAdsManager&, BannerView&, int)) {
    if (!PreferenceManager::GetAdsStatus() || *b.loaded || *b.status == AdLoadingStatus::Loading ||
        m.AdTypes != AdType::Ad) {
      return;
    }
    if (needsInitialized && !m.isAdmobInitialized) return;
    if (!Reachable()) return;
    const int tier = b.flags.Current();
    if (tier == kNoTier) return;
    Log(b.loadLines[tier]);
    GA(b.loadEvents[tier]);
    Subscribe(m, tier, *b.mediumHook, *b.lowHook, b.load);
    std::shared_ptr<BannerView>& banner = b.object(m, tier);
    if (b.destroyEarlier && banner) banner->Destroy();
    banner = platform::MobileAds::CreateBanner(b.unit(m, tier), b.size, b.createdAt);
    attach(m, *banner, tier);
    banner->LoadAd(platform::AdRequest{});
    if (b.hiddenAfterLoad) banner->Hide();
  }

  // Shows the current tier's banner; true when it existed.
  static bool ShowBanner(AdmobAdsManager& m, const Banner& b, AdPosition pos, int& tierOut) {
    tierOut = kNoTier;
    if (!PreferenceManager::GetAdsStatus() || !m.isAdmobInitialized || m.AdTypes != AdType::Ad) return true;
    const int tier = b.flags.Current();
    tierOut = tier;
    if (tier == kNoTier) return false;
    Log(b.showLines[tier]);
    GA(b.showEvents[tier]);
    std::shared_ptr<BannerView>& banner = b.object(m, tier);
    if (!banner) return false;
    Log(b.willDisplayLines[tier]);
    if (b.hideBeforeShow) banner->Hide();
    banner->Show();
    banner->SetPosition(pos);
    return true;
  }

  static void HideAll(AdmobAdsManager& m, const Banner& b, const char* line) {
    for (int tier = kHigh; tier <= kLow; ++tier) {
      std::shared_ptr<BannerView>& banner = b.object(m, tier);
      if (!banner) continue;
      Log(line);
      banner->Hide();
    }
  }

  // Event handlers of one banner tier; `paid` counts as a click for two formats.
  template <auto Loaded, auto NoFill, auto Displayed, auto Closed>
  static void AttachBanner(AdmobAdsManager& m, BannerView& ad, int tier) {
    if (ad.OnBannerAdLoaded.Count() > 0) return;
    PostFn post = m.Poster();
    ad.OnBannerAdLoaded.Add([post, tier] { post([tier](AdmobAdsManager& s) { Loaded(s, tier); }); });
    ad.OnBannerAdLoadFailed.Add([post, tier](const AdError& error) {
      post([tier, error](AdmobAdsManager& s) { NoFill(s, tier, error); });
    });
    ad.OnAdFullScreenContentOpened.Add([post, tier] { post([tier](AdmobAdsManager& s) { Displayed(s, tier); }); });
    ad.OnAdFullScreenContentClosed.Add([post, tier] { post([tier](AdmobAdsManager& s) { Closed(s, tier); }); });
  }
  template <auto Clicked>
  static void AttachPaid(AdmobAdsManager& m, BannerView& ad, int tier) {
    PostFn post = m.Poster();
    ad.OnAdPaid.Add([post, tier](const platform::AdValue&) {
      post([tier](AdmobAdsManager& s) { Clicked(s, tier); });
    });
  }

  // Small banner events.
  static void SmallLoaded(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:smallBanner:Loaded_H_Ecpm",
                                                    "GG >> Admob:smallBanner:Loaded_M_Ecpm",
                                                    "GG >> Admob:smallBanner:Loaded_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::SmallBannerLoaded_H_Ecpm, E::SmallBannerLoaded_M_Ecpm,
                                           E::SmallBannerLoaded_L_Ecpm};
    const TierFlags flags = SmallFlags();
    if (!flags.Is(tier)) return;
    smallBannerStatus = AdLoadingStatus::Loaded;
    isSmallBannerLoaded = true;
    flags.Set(tier);
    Unhook(m, tier, SmallBannerMediumECPM, SmallBannerLowEcpm, &AdmobAdsManager::LoadSmallBanner);
    Log(kLines[tier]);
    GA(kEvents[tier]);
  }
  static void SmallNoFill(AdmobAdsManager& /*m*/, int tier, const AdError& error) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:smallBanner:NoInventory_H_Ecpm :: ",
                                                    "GG >> Admob:smallBanner:NoInventory_M_Ecpm :: ",
                                                    "GG >> Admob:smallBanner:NoInventory_L_Ecpm :: "};
    static constexpr PerTier<E> kEvents = {E::SmallBannerNoInventory_H_Ecpm, E::SmallBannerNoInventory_M_Ecpm,
                                           E::SmallBannerNoInventory_L_Ecpm};
    const TierFlags flags = SmallFlags();
    if (!flags.Is(tier)) return;
    smallBannerStatus = AdLoadingStatus::NoInventory;
    isSmallBannerLoaded = false;
    Log(std::string(kLines[tier]) + error.message);
    GA(kEvents[tier]);
    StepDown(flags, tier, true);
    Raise(tier, SmallBannerMediumECPM, SmallBannerLowEcpm);
  }
  static void SmallDisplayed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:smallBanner:Displayed_H_Ecpm",
                                                    "GG >> Admob:smallBanner:Displayed_M_Ecpm",
                                                    "GG >> Admob:smallBanner:Displayed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::SmallBannerDisplayed_H_Ecpm, E::SmallBannerDisplayed_M_Ecpm,
                                           E::SmallBannerDisplayed_L_Ecpm};
    if (!SmallFlags().Is(tier)) return;
    Log(kLines[tier]);
    GA(kEvents[tier]);
    Unhook(m, tier, SmallBannerMediumECPM, SmallBannerLowEcpm, &AdmobAdsManager::LoadSmallBanner);
  }
  static void SmallClosed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:smallBanner:Closed_H_Ecpm",
                                                    "GG >> Admob:smallBanner:Closed_M_Ecpm",
                                                    "GG >> Admob:smallBanner:Closed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::SmallBannerClosed_H_Ecpm, E::SmallBannerClosed_M_Ecpm,
                                           E::SmallBannerClosed_L_Ecpm};
    const TierFlags flags = SmallFlags();
    if (!flags.Is(tier)) return;
    Log(kLines[tier]);
    GA(kEvents[tier]);
    flags.Set(kHigh);
    Unhook(m, tier, SmallBannerMediumECPM, SmallBannerLowEcpm, &AdmobAdsManager::LoadSmallBanner);
  }

  // Adaptive and smart banners share their event rules; only texts differ.
  struct SmallKind {
    TierFlags flags;
    AdHook* mediumHook;
    AdHook* lowHook;
    AdHook::Load load;
    AdLoadingStatus* status;
    bool AdmobAdsManager::*loaded;
    PerTier<const char*> loadedLines, noFillLines, displayedLines;
    const char* closedLine;
    const char* clickedLine;
    PerTier<E> loadedEvents, noFillEvents, displayedEvents, closedEvents;
    E clickedEvent;
  };

  static const SmallKind& AdaptiveKind() {
    static const SmallKind kind{
        AdaptiveFlags(), &SmallAdaptivebannerMediumEcpm, &SmallAdaptivebannerLowEcpm,
        &AdmobAdsManager::LoadSmallAdaptiveBanner, &smallAdaptiveBannerStatus,
        &AdmobAdsManager::isSmallAdaptiveBannerLoaded,
        {"GG >> Admob:smallAdaptiveBanner:Loaded_H_Ecpm", "GG >> Admob:smallAdaptiveBanner:Loaded_M_Ecpm",
         "GG >> Admob:smallAdaptiveBanner:Loaded_L_Ecpm"},
        {"GG >> Admob:smallAdaptiveBanner:NoInventory_H_Ecpm :: ",
         "GG >> Admob:smallAdaptiveBanner:NoInventory_M_Ecpm :: ",
         "GG >> Admob:smallAdaptiveBanner:NoInventory_L_Ecpm :: "},
        {"GG >> Admob:smallAdaptiveBanner:Displayed_H_Ecpm", nullptr,
         "GG >> Admob:smallAdaptiveBanner:Displayed_L_Ecpm"},
        "GG >> Admob:smallAdaptiveBanner:Closed", "GG >> Admob:smallAdaptiveBanner:Clicked",
        {E::SmallAdaptiveBannerLoaded_H_Ecpm, E::SmallAdaptiveBannerLoaded_M_Ecpm, E::SmallAdaptiveBannerLoaded_L_Ecpm},
        {E::SmallAdaptiveBannerNoInventory_H_Ecpm, E::SmallAdaptiveBannerNoInventory_M_Ecpm,
         E::SmallAdaptiveBannerNoInventory_L_Ecpm},
        {E::SmallAdaptiveBannerDisplayed_H_Ecpm, E::SmallAdaptiveBannerDisplayed_M_Ecpm,
         E::SmallAdaptiveBannerDisplayed_L_Ecpm},
        {E::SmallAdaptiveBannerClosed_H_Ecpm, E::SmallAdaptiveBannerClosed_M_Ecpm,
         E::SmallAdaptiveBannerClosed_L_Ecpm},
        E::SmallAdaptiveBannerClicked};
    return kind;
  }
  static const SmallKind& SmartKind() {
    static const SmallKind kind{
        SmartFlags(), &SmallsmartBannermediumEcpm, &SmallsmartBannerLowEcpm, &AdmobAdsManager::LoadSmallSmartBanner,
        &smallSmartBannerStatus, &AdmobAdsManager::isSmallSmartBannerLoaded,
        {"GG >> Admob:smallSmartBanner:Loaded", "GG >> Admob:smallSmartBanner:Loaded_M_Ecpm)",
         "GG >> Admob:smallSmartBanner:Loaded_L_Ecpm)"},
        {"GG >> Admob:smallSmartBanner:NoInventory_H_Ecpm :: ", "GG >> Admob:smallSmartBanner:NoInventory_M_Ecpm :: ",
         "GG >> Admob:smallSmartBanner:NoInventory_L_Ecpm :: "},
        {"GG >> Admob:smallSmartBanner:Displayed", "GG >> Admob:smallSmartBanner:Displayed_M_Ecpm",
         "GG >> Admob:smallSmartBanner:Displayed_L_Ecpm"},
        "GG >> Admob:smallSmartBanner:Closed", "GG >> Admob:smallSmartBanner:Clicked",
        {E::SmallSmartBannerLoaded_H_Ecpm, E::SmallSmartBannerLoaded_M_Ecpm, E::SmallSmartBannerLoaded_L_Ecpm},
        {E::SmallSmartBannerNoInventory_H_Ecpm, E::SmallSmartBannerNoInventory_M_Ecpm,
         E::SmallSmartBannerNoInventory_L_Ecpm},
        {E::SmallSmartBannerDisplayed_H_Ecpm, E::SmallSmartBannerDisplayed_M_Ecpm,
         E::SmallSmartBannerDisplayed_L_Ecpm},
        {E::SmallSmartBannerClosed_H_Ecpm, E::SmallSmartBannerClosed_M_Ecpm, E::SmallSmartBannerClosed_L_Ecpm},
        E::SmallSmartBannerClicked};
    return kind;
  }

  static void KindUnhook(AdmobAdsManager& m, const SmallKind& k, int tier) {
    Unhook(m, tier, *k.mediumHook, *k.lowHook, k.load);
  }
  static void KindLoaded(AdmobAdsManager& m, const SmallKind& k, int tier) {
    if (!k.flags.Is(tier)) return;
    *k.status = AdLoadingStatus::Loaded;
    m.*k.loaded = true;
    KindUnhook(m, k, tier);
    Log(k.loadedLines[tier]);
    GA(k.loadedEvents[tier]);
  }
  static void KindNoFill(AdmobAdsManager& m, const SmallKind& k, int tier, const AdError& error) {
    if (!k.flags.Is(tier)) return;
    *k.status = AdLoadingStatus::NoInventory;
    Log(std::string(k.noFillLines[tier]) + error.message);
    GA(k.noFillEvents[tier]);
    if (tier == kLow) {
      m.*k.loaded = false;
      return;
    }
    StepDown(k.flags, tier, false);
    Raise(tier, *k.mediumHook, *k.lowHook);
  }
  static void KindDisplayed(AdmobAdsManager& m, const SmallKind& k, int tier) {
    if (!k.flags.Is(tier)) return;
    if (k.displayedLines[tier] != nullptr) Log(k.displayedLines[tier]);
    GA(k.displayedEvents[tier]);
    KindUnhook(m, k, tier);
  }
  static void KindClosed(AdmobAdsManager& m, const SmallKind& k, int tier) {
    if (!k.flags.Is(tier)) return;
    Log(k.closedLine);
    GA(k.closedEvents[tier]);
    KindUnhook(m, k, tier);
  }
  static void KindClicked(AdmobAdsManager& m, const SmallKind& k, int tier) {
    if (!k.flags.Is(tier)) return;
    Log(k.clickedLine);
    GA(k.clickedEvent);
    KindUnhook(m, k, tier);
  }

  static void AdaptiveLoaded(AdmobAdsManager& m, int t) { KindLoaded(m, AdaptiveKind(), t); }
  static void AdaptiveNoFill(AdmobAdsManager& m, int t, const AdError& e) { KindNoFill(m, AdaptiveKind(), t, e); }
  static void AdaptiveDisplayed(AdmobAdsManager& m, int t) { KindDisplayed(m, AdaptiveKind(), t); }
  static void AdaptiveClosed(AdmobAdsManager& m, int t) { KindClosed(m, AdaptiveKind(), t); }
  static void AdaptiveClicked(AdmobAdsManager& m, int t) { KindClicked(m, AdaptiveKind(), t); }
  static void SmartLoaded(AdmobAdsManager& m, int t) { KindLoaded(m, SmartKind(), t); }
  static void SmartNoFill(AdmobAdsManager& m, int t, const AdError& e) { KindNoFill(m, SmartKind(), t, e); }
  static void SmartDisplayed(AdmobAdsManager& m, int t) { KindDisplayed(m, SmartKind(), t); }
  static void SmartClosed(AdmobAdsManager& m, int t) { KindClosed(m, SmartKind(), t); }
  static void SmartClicked(AdmobAdsManager& m, int t) { KindClicked(m, SmartKind(), t); }

  // Medium banner events.
  static void MediumLoaded(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:mediumBanner:Loaded_H_Ecpm",
                                                    "GG >> Admob:mediumBanner:Loaded_M_Ecpm", nullptr};
    static constexpr PerTier<E> kEvents = {E::MediumBannerLoaded_H_Ecpm, E::MediumBannerLoaded_M_Ecpm,
                                           E::MediumBannerLoaded_L_Ecpm};
    const TierFlags flags = MediumFlags();
    if (!flags.Is(tier)) return;
    mediumBannerStatus = AdLoadingStatus::Loaded;
    isMediumBannerLoaded = true;
    flags.Set(tier);
    Unhook(m, tier, MediumbannerMediumEcpm, MediumbannerLowEcpm, &AdmobAdsManager::LoadMediumBanner);
    if (kLines[tier] != nullptr) Log(kLines[tier]);
    GA(kEvents[tier]);
  }
  static void MediumNoFill(AdmobAdsManager& /*m*/, int tier, const AdError& error) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:mediumBanner:NoInventory_H_Ecpm :: ",
                                                    "GG >> Admob:mediumBanner:NoInventory_M_Ecpm :: ",
                                                    "GG >> Admob:mediumBanner:NoInventory_L_Ecpm :: "};
    static constexpr PerTier<E> kEvents = {E::MediumBannerNoInventory_H_Ecpm, E::MediumBannerNoInventory_M_Ecpm,
                                           E::MediumBannerNoInventory_L_Ecpm};
    const TierFlags flags = MediumFlags();
    if (!flags.Is(tier)) return;
    mediumBannerStatus = AdLoadingStatus::NotLoaded;
    isMediumBannerLoaded = false;
    Log(std::string(kLines[tier]) + error.message);
    GA(kEvents[tier]);
    StepDown(flags, tier, true);
    Raise(tier, MediumbannerMediumEcpm, MediumbannerLowEcpm);
  }
  static void MediumDisplayed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:mediumBanner:Displayed_H_Ecpm",
                                                    "GG >> Admob:mediumBanner:Displayed_M_Ecpm",
                                                    "GG >> Admob:mediumBanner:Displayed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::MediumBannerDisplayed_H_Ecpm, E::MediumBannerDisplayed_M_Ecpm,
                                           E::MediumBannerDisplayed_L_Ecpm};
    const TierFlags flags = MediumFlags();
    if (!flags.Is(tier)) return;
    Log(kLines[tier]);
    GA(kEvents[tier]);
    if (tier == kLow) {
      flags.Set(kLow);
      return;
    }
    if (tier == kHigh) flags.Set(kHigh);
    Unhook(m, tier, MediumbannerMediumEcpm, MediumbannerLowEcpm, &AdmobAdsManager::LoadMediumBanner);
  }
  static void MediumClosed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<E> kEvents = {E::MediumBannerClosed_H_Ecpm, E::MediumBannerClosed_M_Ecpm,
                                           E::MediumBannerClosed_L_Ecpm};
    const TierFlags flags = MediumFlags();
    if (!flags.Is(tier)) return;
    Log("GG >> Admob:mediumBanner:Closed");
    GA(kEvents[tier]);
    flags.Set(kHigh);
    Unhook(m, tier, MediumbannerMediumEcpm, MediumbannerLowEcpm, &AdmobAdsManager::LoadMediumBanner);
  }

  static void AttachSmall(AdmobAdsManager& m, BannerView& ad, int tier) {
    AttachBanner<&SmallLoaded, &SmallNoFill, &SmallDisplayed, &SmallClosed>(m, ad, tier);
  }
  static void AttachAdaptive(AdmobAdsManager& m, BannerView& ad, int tier) {
    AttachBanner<&AdaptiveLoaded, &AdaptiveNoFill, &AdaptiveDisplayed, &AdaptiveClosed>(m, ad, tier);
    AttachPaid<&AdaptiveClicked>(m, ad, tier);
  }
  static void AttachSmart(AdmobAdsManager& m, BannerView& ad, int tier) {
    AttachBanner<&SmartLoaded, &SmartNoFill, &SmartDisplayed, &SmartClosed>(m, ad, tier);
    AttachPaid<&SmartClicked>(m, ad, tier);
  }
  static void AttachMedium(AdmobAdsManager& m, BannerView& ad, int tier) {
    AttachBanner<&MediumLoaded, &MediumNoFill, &MediumDisplayed, &MediumClosed>(m, ad, tier);
  }

  // --- rewarded video ---------------------------------------------------------

  static void AttachRewarded(AdmobAdsManager& m, RewardedAd& ad, int tier) {
    if (ad.OnAdLoaded.Count() > 0) return;
    PostFn post = m.Poster();
    ad.OnAdLoaded.Add([post, tier] { post([tier](AdmobAdsManager& s) { RewardedLoaded(s, tier); }); });
    ad.OnAdFailedToLoad.Add([post, tier](const AdError& error) {
      post([tier, error](AdmobAdsManager& s) { RewardedNoFill(s, tier, error); });
    });
    ad.OnAdOpening.Add([post, tier] { post([tier](AdmobAdsManager& s) { RewardedOpened(s, tier); }); });
    ad.OnAdFailedToShow.Add([post, tier](const AdError&) {
      post([tier](AdmobAdsManager& s) { RewardedFailedToShow(s, tier); });
    });
    ad.OnUserEarnedReward.Add([post, tier](const platform::Reward&) {
      post([tier](AdmobAdsManager& s) { RewardedEarned(s, tier); });
    });
    ad.OnAdClosed.Add([post, tier] { post([tier](AdmobAdsManager& s) { RewardedClosed(s, tier); }); });
  }

  static void RewardedUnhook(AdmobAdsManager& m, int tier) {
    Unhook(m, tier, RewardVideoMediumECPM, RewardVideoLowECPM, &AdmobAdsManager::LoadRewardedVideo);
  }

  static void RewardedLoaded(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:rad:Loaded_H_Ecpm", "GG >> Admob:rad:Loaded_M_Ecpm",
                                                    "GG >> Admob:rad:Loaded_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::RewardedAdLoaded_H_Ecpm, E::RewardedAdLoaded_M_Ecpm,
                                           E::RewardedAdLoaded_L_Ecpm};
    const TierFlags flags = RewardedFlags();
    if (!flags.Is(tier)) return;
    RewardedUnhook(m, tier);
    rAdStatus = AdLoadingStatus::Loaded;
    Log(kLines[tier]);
    GA(kEvents[tier]);
    flags.Set(tier);
  }

  static void RewardedNoFill(AdmobAdsManager& m, int tier, const AdError& error) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:rad:NoInventory_H_Ecpm :: ",
                                                    "GG >> Admob:rad:NoInventory_M_Ecpm :: ",
                                                    "GG >> Admob:rad:NoInventory_L_Ecpm :: "};
    static constexpr PerTier<E> kEvents = {E::RewardedAdNoInventory_H_ECPM, E::RewardedAdNoInventory_M_ECPM,
                                           E::RewardedAdNoInventory_L_ECPM};
    const TierFlags flags = RewardedFlags();
    if (!flags.Is(tier)) return;
    rAdStatus = AdLoadingStatus::NoInventory;
    Log(std::string(kLines[tier]) + error.message);
    GA(kEvents[tier]);
    if (tier == kLow) {
      m.rewardBasedVideoLowEcpm = platform::MobileAds::CreateRewarded(RewardedUnit(m, kLow));
      flags.Set(kHigh);
      return;
    }
    StepDown(flags, tier, true);
    Raise(tier, RewardVideoMediumECPM, RewardVideoLowECPM);
  }

  static void RewardedOpened(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:rad:Displayed_H_Ecpm",
                                                    "GG >> Admob:rad:Displayed_M_Ecpm",
                                                    "GG >> Admob:rad:Displayed_L_ecpm"};
    static constexpr PerTier<E> kEvents = {E::RewardedAdDisplayed_H_Ecpm, E::RewardedAdDisplayed_M_Ecpm,
                                           E::RewardedAdDisplayed_L_Ecpm};
    if (!RewardedFlags().Is(tier)) return;
    RewardedUnhook(m, tier);
    rAdStatus = AdLoadingStatus::NotLoaded;
    Log(kLines[tier]);
    GA(kEvents[tier]);
  }

  static void RewardedFailedToShow(AdmobAdsManager& /*m*/, int tier) {
    const TierFlags flags = RewardedFlags();
    if (!flags.Is(tier)) return;
    rAdStatus = AdLoadingStatus::NotLoaded;
    Log("GG >> Admob:rad:FailedToShow");
    if (tier == kLow) flags.Set(kLow);
  }

  static void RewardedEarned(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> give reward to user after watching rAd_H_Ecpm",
                                                    "GG >> give reward to user after watching rAd_M_Ecpm",
                                                    "GG >> give reward to user after watching rAd_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::RewardedAdReward_H_ECPM, E::RewardedAdReward_M_ECPM,
                                           E::RewardedAdReward_L_ECPM};
    const TierFlags flags = RewardedFlags();
    if (!flags.Is(tier)) return;
    if (tier == kMedium) RewardedUnhook(m, tier);
    Log(kLines[tier]);
    if (NotifyReward) NotifyReward();
    GA(kEvents[tier]);
    if (tier == kMedium) flags.Set(kMedium);
  }

  static void RewardedClosed(AdmobAdsManager& m, int tier) {
    static constexpr PerTier<const char*> kLines = {"GG >> Admob:rad:Closed_H_Ecpm", "GG >> Admob:rad:Closed",
                                                    "GG >> Admob:rad:Closed_L_Ecpm"};
    static constexpr PerTier<E> kEvents = {E::RewardedAdClosed_H_ECPM, E::RewardedAdClosed_M_ECPM,
                                           E::RewardedAdClosed_L_ECPM};
    const TierFlags flags = RewardedFlags();
    if (!flags.Is(tier)) return;
    if (tier == kMedium) RewardedUnhook(m, tier);
    rAdStatus = AdLoadingStatus::NotLoaded;
    Log(kLines[tier]);
    GA(kEvents[tier]);
    Rewarded(m, tier) = platform::MobileAds::CreateRewarded(RewardedUnit(m, tier));
    flags.Set(kHigh);
  }

  // --- rewarded interstitial --------------------------------------------------

  static void AttachRewardedInterstitial(AdmobAdsManager& m, platform::RewardedInterstitialAd& ad) {
    PostFn post = m.Poster();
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
        s.rewardedInterstitialLoaded = false;
        Log("GG >> Admob:riad:Displayed");
        GA(E::RewardedInterstitialAdDisplayed);
      });
    });
    ad.OnAdDidDismissFullScreenContent.Add([post] {
      platform::Debug::Log("Rewarded interstitial ad has dismissed presentation.");
      post([](AdmobAdsManager& s) { RewardedInterstitialDismissed(s); });
    });
    ad.OnPaidEvent.Add([](const platform::AdValue&) {
      platform::Debug::Log("Rewarded interstitial ad has received a paid event.");
    });
  }

  static void RewardedInterstitialDismissed(AdmobAdsManager& m) {
    riAdStatus = AdLoadingStatus::NotLoaded;
    Log("GG >> Admob:riad:Closed");
    GA(E::RewardedInterstitialAdClosed);
    m.Post([](AdmobAdsManager&) {
      Log("GG >> give reward to user after watching riAd");
      if (NotifyReward) NotifyReward();
      GA(E::RewardedInterstitialAdReward);
    });
    m.LoadRewardedInterstitialBY();
  }
};

// --- lifecycle and start-up -------------------------------------------------------

void AdmobAdsManager::Awake() {
  instance = this;
  platform::Object::DontDestroyOnLoad(&gameObject());
  removeAds = platform::PlayerPrefs::GetInt("RemoveAds", 0) == 1;
  if (platform::Application::systemMemorySize() > 1024) {
    platform::Debug::Log("GG >> System Memory is greater than 1024, Showing Ads");
    AdTypes = AdType::Ad;
  } else {
    platform::Debug::Log("GG >> System Memory is less than or equal to 1024, Not Showing Ads");
    AdTypes = AdType::NoAd;
  }
  ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;
}

void AdmobAdsManager::Start() {
  riAdStatus = AdLoadingStatus::NotLoaded;
  try {
    Initialize();
  } catch (const std::exception&) {  // a failed start leaves the game without ads, quietly
  }
}

void AdmobAdsManager::OnDestroy() {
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
  PostFn post = Poster();
  platform::MobileAds::Initialize([post](const platform::InitializationStatus& status) {
    post([status](AdmobAdsManager& m) { m.OnInitializationComplete(status); });
  });
  Invoke("LoadRewardedInterstitialBY", 5.0F, [this] { LoadRewardedInterstitialBY(); });
}

void AdmobAdsManager::OnInitializationComplete(const platform::InitializationStatus& status) {
  Log("GG >> Admob:Initialized");
  GA(E::Initialized);
  for (const auto& [className, adapter] : status) {
    if (adapter.initializationState == platform::AdapterState::NotReady) {
      Log("GG >> Adapter: " + adapter.description + " not ready.Name=" + className);
      GA(E::AdaptersNotInitialized);
      continue;
    }
    Log("GG >> Adapter: " + className + " is initialized.");
    MediationAdapterConsent(className);
  }
  isAdmobInitialized = true;
}

void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  if (AdapterClassname.find("MobileAds") == std::string::npos) return;
  platform::Debug::Log("GG >> Admob consent is send");
  isAdmobInitialized = true;
  CreateAdsObjects();
  LoadInterstitial();
  LoadSmallBanner();
  LoadMediumBanner();
}

void AdmobAdsManager::CreateAdsObjects() {
  for (int tier = kHigh; tier <= kLow; ++tier) {
    Steps::Interstitial(*this, tier) = platform::MobileAds::CreateInterstitial(Steps::InterstitialUnit(*this, tier));
    Steps::Rewarded(*this, tier) = platform::MobileAds::CreateRewarded(Steps::RewardedUnit(*this, tier));
  }
}

void AdmobAdsManager::LoadAllAds() {
  if (!isAdmobInitialized) return;
  CreateAdsObjects();
  LoadInterstitial();
  LoadSmallBanner();
  LoadMediumBanner();
}

PostFn AdmobAdsManager::Poster() {
  return [alive = LifeToken(), self = this](Step step) {
    platform::MobileAds::ExecuteInUpdate([alive, self, step = std::move(step)] {
      if (alive.expired()) return;
      step(*self);
    });
  };
}

void AdmobAdsManager::Post(Step step) { Poster()(std::move(step)); }

// --- readiness ------------------------------------------------------------------------

bool AdmobAdsManager::IsRewardedAdReady() {
  const int tier = Steps::RewardedFlags().Current();
  if (tier == kNoTier) return false;
  const auto& ad = Steps::Rewarded(*this, tier);
  return ad && ad->IsLoaded();
}

bool AdmobAdsManager::IsRewardedInterstitialAdReady() { return rewardedInterstitialAd && rewardedInterstitialLoaded; }
bool AdmobAdsManager::IsMediumBannerReady() { return isMediumBannerLoaded; }
bool AdmobAdsManager::IsSmallBannerReady() { return isSmallBannerLoaded; }
bool AdmobAdsManager::IsSmallAdaptiveBannerReady() { return isSmallAdaptiveBannerLoaded; }
bool AdmobAdsManager::IsSmallSmartBannerReady() { return isSmallSmartBannerLoaded; }

bool AdmobAdsManager::IsVideoAdReady() {
  const int tier = Steps::VideoFlags().Current();
  if (tier == kNoTier) return false;
  const auto& ad = Steps::Video(*this, tier);
  return ad && ad->IsLoaded();
}

bool AdmobAdsManager::IsInterstitialAdReady() {
  const int tier = Steps::InterstitialFlags().Current();
  if (tier == kNoTier) return false;
  const auto& ad = Steps::Interstitial(*this, tier);
  return ad && ad->IsLoaded();
}

// --- banners --------------------------------------------------------------------------

void AdmobAdsManager::LoadSmallBanner() { Steps::LoadBanner(*this, Steps::SmallBanner(*this), true, &Steps::AttachSmall); }

void AdmobAdsManager::LoadMediumBanner() {
  Steps::LoadBanner(*this, Steps::MediumBanner(*this), true, &Steps::AttachMedium);
}

void AdmobAdsManager::LoadSmallAdaptiveBanner() {
  Steps::LoadBanner(*this, Steps::AdaptiveBanner(*this), false, &Steps::AttachAdaptive);
}

void AdmobAdsManager::LoadSmallSmartBanner() {
  Steps::LoadBanner(*this, Steps::SmartBanner(*this), false, &Steps::AttachSmart);
}

void AdmobAdsManager::ShowSmallBanner(AdPosition pos) {
  try {
    int tier = kNoTier;
    const bool shown = Steps::ShowBanner(*this, Steps::SmallBanner(*this), pos, tier);
    if (!shown && tier == kNoTier) LoadSmallBanner();
  } catch (const std::exception& error) {
    Log(std::string("Small Banner Error: ") + error.what());
  }
}

void AdmobAdsManager::ShowSmallAdaptiveBanner(AdPosition pos) {
  int tier = kNoTier;
  const bool shown = Steps::ShowBanner(*this, Steps::AdaptiveBanner(*this), pos, tier);
  if (shown || tier != kLow) return;
  Log("GG >> Admob:smallAdaptiveBanner:AdNotLoaded_L_Ecpm");
  LoadSmallAdaptiveBanner();
}

void AdmobAdsManager::ShowSmallSmartBanner(AdPosition pos) {
  try {
    int tier = kNoTier;
    const bool shown = Steps::ShowBanner(*this, Steps::SmartBanner(*this), pos, tier);
    if (shown || tier != kLow) return;
    Log("GG >> Admob:smallSmartBanner:AdNotLoaded");
    LoadSmallSmartBanner();
  } catch (const std::exception& error) {
    Log(std::string("Small Smart Banner Error: ") + error.what());
  }
}

void AdmobAdsManager::ShowMediumBanner(AdPosition pos) {
  try {
    int tier = kNoTier;
    const bool shown = Steps::ShowBanner(*this, Steps::MediumBanner(*this), pos, tier);
    if (shown || tier != kNoTier) return;
    Log("GG >> Admob:mediumBanner:AdNotLoaded");
    LoadMediumBanner();
  } catch (const std::exception& error) {
    Log(std::string("Medium Banner Error: ") + error.what());
  }
}

void AdmobAdsManager::HideSmallBannerEvent() {
  Steps::HideAll(*this, Steps::SmallBanner(*this), "GG >> Admob:smallBanner:Hide");
}

void AdmobAdsManager::HideSmallAdaptiveBannerEvent() {
  Steps::HideAll(*this, Steps::AdaptiveBanner(*this), "GG >> Admob:smallAdaptiveBanner:Hide");
}

void AdmobAdsManager::HideSmallSmartBannerEvent() {
  const int tier = Steps::SmartFlags().Current();
  if (tier == kNoTier) return;
  std::shared_ptr<platform::BannerView>& banner = Steps::Smart(*this, tier);
  if (!banner) return;
  Log("GG >> Admob:smallSmartBanner:Hide");
  banner->Hide();
}

void AdmobAdsManager::HideMediumBannerEvent() {
  Steps::HideAll(*this, Steps::MediumBanner(*this), "GG >> Admob:mediumBanner:Hide");
}

void AdmobAdsManager::DestroySmallAdaptiveBannerEvent() {
  for (int tier = kHigh; tier <= kLow; ++tier) {
    std::shared_ptr<platform::BannerView>& banner = Steps::Adaptive(*this, tier);
    if (!banner) continue;
    Log("GG >> Admob:smallAdaptiveBanner:Hide");
    banner->Destroy();
    banner.reset();
  }
  isSmallAdaptiveBannerLoaded = false;
  Steps::AdaptiveFlags().Set(kHigh);
}

// --- interstitial and video -------------------------------------------------------------

void AdmobAdsManager::LoadInterstitial() {
  static constexpr PerTier<const char*> kLines = {"GG >> Admob:iad:LoadRequest_H_Ecpm",
                                                  "GG >> Admob:iad:LoadRequest_M_Ecpm",
                                                  "GG >> Admob:iad:LoadRequest_L_Ecpm"};
  static constexpr PerTier<E> kEvents = {E::LoadInterstitialHighAd, E::LoadInterstitialMediumAd,
                                         E::LoadInterstitialLowAd};
  if (!isAdmobInitialized || IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading ||
      !PreferenceManager::GetAdsStatus() || AdTypes != AdType::Ad) {
    return;
  }
  if (!Reachable()) return;
  const int tier = Steps::InterstitialFlags().Current();
  if (tier == kNoTier) return;
  Log(kLines[tier]);
  Steps::Subscribe(*this, tier, mediumECPM, lowEcpm, &AdmobAdsManager::LoadInterstitial);
  GA(kEvents[tier]);
  std::shared_ptr<platform::InterstitialAd>& ad = Steps::Interstitial(*this, tier);
  if (!ad) ad = platform::MobileAds::CreateInterstitial(Steps::InterstitialUnit(*this, tier));
  Steps::AttachInterstitial(*this, *ad, tier);
  ad->LoadAd(platform::AdRequest{});
  iAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadVideo() {
  static constexpr PerTier<const char*> kLines = {"GG >> Admob:vad:LoadRequest_H_ECPM",
                                                  "GG >> Admob:vad:LoadRequest_M_ECPM",
                                                  "GG >> Admob:vad:LoadRequest_L_ECPM"};
  static constexpr PerTier<E> kEvents = {E::LoadVideoAd_High_ECPM, E::LoadVideoAd_Medium_ECPM,
                                         E::LoadVideoAd_Low_ECPM};
  if (!isAdmobInitialized || IsVideoAdReady() || vAdStatus == AdLoadingStatus::Loading ||
      !PreferenceManager::GetAdsStatus() || Constantss::adsRemoteConfigStatus == "0" || AdTypes != AdType::Ad) {
    return;
  }
  if (!Reachable()) return;
  const int tier = Steps::VideoFlags().Current();
  if (tier == kNoTier) return;
  Log(kLines[tier]);
  Steps::Subscribe(*this, tier, videomediumEcpm, videoLowEcpm, &AdmobAdsManager::LoadVideo);
  GA(kEvents[tier]);
  // The video objects are made when the first load needs them.
  std::shared_ptr<platform::InterstitialAd>& ad = Steps::Video(*this, tier);
  if (!ad) ad = platform::MobileAds::CreateInterstitial(Steps::VideoUnit(*this, tier));
  Steps::AttachVideo(*this, *ad, tier);
  ad->LoadAd(platform::AdRequest{});
  vAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::ShowInterstitial() {
  static constexpr PerTier<const char*> kShowLines = {"GG >> Admob:iad:ShowCall_H_Ecpm",
                                                      "GG >> Admob:iad:ShowCall_M_Ecmp",
                                                      "GG >> Admob:iad:ShowCall_L_Ecmp"};
  static constexpr PerTier<E> kShowEvents = {E::ShowInterstitialAdHigh, E::ShowInterstitialAdMedium,
                                             E::ShowInterstitialAdLow};
  static constexpr PerTier<const char*> kWillLines = {"GG >> Admob:iad:WillDisplay",
                                                      "GG >> Admob:iad:WillDisplay_M_Ecpm",
                                                      "GG >> Admob:iad:WillDisplay"};
  static constexpr PerTier<E> kWillEvents = {E::InterstitialAdWillDisplayHigh, E::InterstitialAdWillDisplayMedium,
                                             E::InterstitialAdWillDisplayLow};
  if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized || AdTypes != AdType::Ad) return;
  const int tier = Steps::InterstitialFlags().Current();
  if (tier == kNoTier) return;
  if (Reachable()) {
    Log(kShowLines[tier]);
    GA(kShowEvents[tier]);
  } else {
    platform::Debug::Log("GG >> Admob:iad:ShowCall:Offline");
    GA(E::InterstialOffline);
  }
  std::shared_ptr<platform::InterstitialAd>& ad = Steps::Interstitial(*this, tier);
  if (!ad || !ad->IsLoaded()) return;
  Log(kWillLines[tier]);
  GA(kWillEvents[tier]);
  ad->Show();
}

void AdmobAdsManager::ShowVideo() {
  static constexpr PerTier<const char*> kShowLines = {"GG >> Admob:vad:ShowCall_H_Ecpm",
                                                      "GG >> Admob:vad:ShowCall_M_Ecpm",
                                                      "GG >> Admob:vad:ShowCall_L_Ecpm"};
  static constexpr PerTier<E> kShowEvents = {E::ShowVideoAd_H_ECPM, E::ShowVideoAd_M_ECPM, E::ShowVideoAd_L_ECPM};
  static constexpr PerTier<const char*> kWillLines = {"GG >> Admob:vad:WillDisplay",
                                                      "GG >> Admob:vad:WillDisplay_M_Ecpm",
                                                      "GG >> Admob:vad:WillDisplay_L_Ecpm"};
  static constexpr PerTier<E> kWillEvents = {E::VideoAdWillDisplay_H_ECPM, E::VideoAdWillDisplay_M_ECPM,
                                             E::VideoAdWillDisplay_L_ECPM};
  if (AdTypes != AdType::Ad) return;
  const int tier = Steps::VideoFlags().Current();
  if (tier == kNoTier) return;
  Log(kShowLines[tier]);
  GA(kShowEvents[tier]);
  std::shared_ptr<platform::InterstitialAd>& ad = Steps::Video(*this, tier);
  if (!ad || !ad->IsLoaded()) return;
  Log(kWillLines[tier]);
  GA(kWillEvents[tier]);
  ad->Show();
}

void AdmobAdsManager::OnInterstitialClose() {}

// --- rewarded formats ----------------------------------------------------------------------

void AdmobAdsManager::LoadRewardedVideo() {
  static constexpr PerTier<const char*> kLines = {"GG >> Admob:rad:LoadRequest_H_Ecpm",
                                                  "GG >> Admob:rad:LoadRequest_M_Ecpm",
                                                  "GG >> Admob:rad:LoadRequest_L_Ecpm"};
  static constexpr PerTier<E> kEvents = {E::LoadRewardedAd_H_Ecpm, E::LoadRewardedAd_M_Ecpm,
                                         E::LoadRewardedAd_L_Ecpm};
  if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading ||
      Constantss::adsRemoteConfigStatus == "0" || AdTypes != AdType::Ad) {
    return;
  }
  if (!Reachable()) return;
  const int tier = Steps::RewardedFlags().Current();
  if (tier == kNoTier) return;
  const AdHook::Load load = &AdmobAdsManager::LoadRewardedVideo;
  if (tier == kHigh) {
    RewardVideoMediumECPM.Subscribe(this, load);
    RewardVideoLowECPM.Unsubscribe(this, load);
  } else if (tier == kMedium) {
    RewardVideoMediumECPM.Unsubscribe(this, load);
    RewardVideoLowECPM.Subscribe(this, load);
  }
  Log(kLines[tier]);
  GA(kEvents[tier]);
  std::shared_ptr<platform::RewardedAd>& ad = Steps::Rewarded(*this, tier);
  if (!ad) ad = platform::MobileAds::CreateRewarded(Steps::RewardedUnit(*this, tier));
  Steps::AttachRewarded(*this, *ad, tier);
  ad->LoadAd(platform::AdRequest{});
  rAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  static constexpr PerTier<const char*> kShowLines = {"GG >> Admob:rad:ShowCall", "GG >> Admob:rad:ShowCall_M_Ecpm",
                                                      "GG >> Admob:rad:ShowCall_L_Ecpm"};
  static constexpr PerTier<E> kShowEvents = {E::ShowRewardedAd_H_Ecpm, E::ShowRewardedAd_M_Ecpm,
                                             E::ShowRewardedAd_L_Ecpm};
  static constexpr PerTier<const char*> kWillLines = {"GG >> Admob:rad:WillDisplay",
                                                      "GG >> Admob:rad:WillDisplay_M_Ecpm",
                                                      "GG >> Admob:rad:WillDisplay_L_Ecpm"};
  static constexpr PerTier<E> kWillEvents = {E::RewardedAdWillDisplay_H_Ecpm, E::RewardedAdWillDisplay_M_Ecpm,
                                             E::RewardedAdWillDisplay_L_Ecpm};
  if (!isAdmobInitialized || AdTypes != AdType::Ad) return;
  const int tier = Steps::RewardedFlags().Current();
  if (tier == kNoTier) return;
  Log(kShowLines[tier]);
  NotifyReward = std::move(_delegate);
  GA(kShowEvents[tier]);
  std::shared_ptr<platform::RewardedAd>& ad = Steps::Rewarded(*this, tier);
  if (!ad || !ad->IsLoaded()) return;
  Log(kWillLines[tier]);
  GA(kWillEvents[tier]);
  ad->Show();
  SetShowing2XRewardedDone();
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() {
  ShowRewardedVideo([] { Log("Reward Successfully Given!"); });
}

void AdmobAdsManager::LoadRewardedInterstitialBY() {
  platform::Debug::Log(std::string("Rewarded Interstitial Loading...") + TrueFalse(isAdmobInitialized) + "_ ! _ " +
                       StatusName(riAdStatus) + " _ ! _ " + AdTypeName(AdTypes));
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
        if (!ad) return;
        post([ad](AdmobAdsManager& m) {
          m.rewardedInterstitialAd = ad;
          Steps::AttachRewardedInterstitial(m, *ad);
          Log("GG >> Admob:riad:Loaded");
          m.rewardedInterstitialLoaded = true;
        });
      });
  riAdStatus = AdLoadingStatus::Loading;
  Log("GG >> Admob:riad:LoadRequest");
  GA(E::LoadRewardedInterstitialAd);
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  Log("GG >> Admob:riad:ShowCall");
  NotifyReward = std::move(_delegate);
  GA(E::ShowRewardedInterstitialAd);
  if (!isAdmobInitialized) return;
  if (!IsRewardedInterstitialAdReady()) {
    LoadRewardedInterstitialBY();
    return;
  }
  Log("GG >> Admob:riad:WillDisplay");
  GA(E::RewardedInterstitialAdWillDisplay);
  rewardedInterstitialAd->Show([](platform::Reward) {});
  SetShowing2XRewardedDone();
}

// --- process state ----------------------------------------------------------------------------

void AdmobAdsManager::ResetProcessState() {
  for (const TierFlags& flags : {Steps::InterstitialFlags(), Steps::VideoFlags(), Steps::SmallFlags(),
                                 Steps::AdaptiveFlags(), Steps::SmartFlags(), Steps::MediumFlags(),
                                 Steps::RewardedFlags()}) {
    flags.Set(kHigh);
  }
  for (AdHook* hook : {&mediumECPM, &lowEcpm, &videomediumEcpm, &videoLowEcpm, &SmallBannerLowEcpm,
                       &SmallBannerMediumECPM, &SmallAdaptivebannerMediumEcpm, &SmallAdaptivebannerLowEcpm,
                       &SmallsmartBannermediumEcpm, &SmallsmartBannerLowEcpm, &MediumbannerLowEcpm,
                       &MediumbannerMediumEcpm, &RewardVideoMediumECPM, &RewardVideoLowECPM}) {
    hook->Clear();
  }
  for (AdLoadingStatus* status : {&iAdStatus, &smallBannerStatus, &smallAdaptiveBannerStatus, &smallSmartBannerStatus,
                                  &mediumBannerStatus, &vAdStatus, &rAdStatus, &riAdStatus}) {
    *status = AdLoadingStatus::NotLoaded;
  }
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

bool PreferenceManager::GetAdsStatus() {
  const auto* manager = platform::Object::FindObjectOfType<AdmobAdsManager>(true);
  return manager != nullptr && !manager->removeAds;
}

}  // namespace game

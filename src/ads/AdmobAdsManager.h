#pragma once
// The one ad manager behind the facade. It lives on a persistent object of the
// start-up scene, starts the ads SDK, and owns every ad object of every format:
// seven formats on a three-tier waterfall (High, Medium, Low eCPM units; a
// failed load steps down one tier and loads again), the rewarded interstitial
// on one unit. The waterfall itself is TierWaterfall, run from the formats'
// rows in AdFormatTable; the manager keeps the fields and delegates. Every SDK event is handed to the main thread before it touches
// any state here; the tier flags, hooks and loaded flags are process-wide.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdHook.h"
#include "ads/AdmobId.h"
#include "ads/Game_adsHandler.h"
#include "analytics/AdmobGAEvents.h"
#include "platform/ads/AdRequest.h"

namespace platform {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace platform

namespace game {

class TierWaterfall;

class AdmobAdsManager : public Game_adsHandler {
 public:
  // The hooks' callback types, one per hook.
  using MediumECPM = AdHook;
  using LowECPM = AdHook;
  using VideoMediumECPM = AdHook;
  using VideoLowECPM = AdHook;
  using SmallBannerLowECPM = AdHook;
  using SmallBannerMediumEcpm = AdHook;
  using SmallAdaptiveBannerMediumECPM = AdHook;
  using SmallAdaptiveBannerLowECPM = AdHook;
  using SmallSmartBannerMediumECPM = AdHook;
  using SmallSmartBannerLowECPM = AdHook;
  using MediumBannerLowECPM = AdHook;
  using MediumBannerMediumECPM = AdHook;
  using RewardVideoMediumEcpm = AdHook;
  using RewardVideoLowEcpm = AdHook;

  static inline AdmobAdsManager* instance = nullptr;
  bool enableTestAds = false;
  std::atomic<bool> rewardedInterstitialLoaded{false};
  static inline RewardUserDelegate NotifyReward;

  AdmobId AndroidAdmob_ID;
  AdmobId IosAndroid_ID;
  AdmobId TestAdmob_ID;
  AdmobId ADMOB_ID;

  // The tiered formats' fields, grouped by kind, one line per format in the
  // order of AdFormatTable: interstitial, video, small, small adaptive, small
  // smart and medium banner, rewarded video.

  // Ad objects, High, Medium, Low.
  std::shared_ptr<platform::InterstitialAd> interstitial, interstitial2, interstitial3;
  std::shared_ptr<platform::InterstitialAd> videoAd, videoAd2, videoAd3;
  std::shared_ptr<platform::BannerView> SmallBanner_High_ECPM, SmallBanner_Medium_ECPM, SmallBanner_Low_ECPM;
  std::shared_ptr<platform::BannerView> SmallAdaptiveBannerhighEcpm, SmallAdaptiveBannerMediumEcpm,
      SmallAdaptiveBannerLowEcpm;
  std::shared_ptr<platform::BannerView> SmallSmartBannerHighEcpm, SmallSmartBannermediumEcpm, SmallSmartBannerLowEcpm;
  std::shared_ptr<platform::BannerView> MediumBannerHighEcpm, MediumBannerMediumEcpm, MediumBannerLowEcpm;
  std::shared_ptr<platform::RewardedAd> rewardBasedVideoHighEcpm, rewardBasedVideoMediumEcpm,
      rewardBasedVideoLowEcpm;

  // Waterfall hooks (the Medium and the Low hook; two formats declare Low first).
  static inline MediumECPM mediumECPM;
  static inline LowECPM lowEcpm;
  static inline VideoMediumECPM videomediumEcpm;
  static inline VideoLowECPM videoLowEcpm;
  static inline SmallBannerLowECPM SmallBannerLowEcpm;
  static inline SmallBannerMediumEcpm SmallBannerMediumECPM;
  static inline SmallAdaptiveBannerMediumECPM SmallAdaptivebannerMediumEcpm;
  static inline SmallAdaptiveBannerLowECPM SmallAdaptivebannerLowEcpm;
  static inline SmallSmartBannerMediumECPM SmallsmartBannermediumEcpm;
  static inline SmallSmartBannerLowECPM SmallsmartBannerLowEcpm;
  static inline MediumBannerLowECPM MediumbannerLowEcpm;
  static inline MediumBannerMediumECPM MediumbannerMediumEcpm;
  static inline RewardVideoMediumEcpm RewardVideoMediumECPM;
  static inline RewardVideoLowEcpm RewardVideoLowECPM;

  // Tier flags, High, Medium, Low; every format starts on High.
  static inline bool Interstitial_High = true, Interstitial_Medium = false, Interstitial_Low = false;
  static inline bool Video_High_Ecpm = true, Video_Medium_Ecpm = false, Video_Low_Ecpm = false;
  static inline bool SmallBanner_High_Ecpm = true, SmallBanner_Medium_Ecpm = false, SmallBanner_LowEcpm = false;
  static inline bool smallAdaptiveBanner_High_Ecpm = true, SmallAdaptiveBanner_Medium_Ecpm = false,
                     SmallAdaptiveBanner_Low_Ecpm = false;
  static inline bool SmallSmartBanner_High_Ecpm = true, SmallSmartBanner_Medium_Ecpm = false,
                     SmallSmartBanner_Low_Ecpm = false;
  static inline bool MediumBanner_High_Ecpm = true, MediumBanner_Medium_Ecpm = false, MediumBanner_Low_Ecpm = false;
  static inline bool RewardVideo_High_ECPM = true, RewardVideo_Medium_Ecpm = false, RewardVideo_Low_Ecpm = false;

  // Rewarded interstitial.
  std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAd;

  // Loaded flags and start-up state.
  static inline bool isSmallBannerLoaded = false;
  bool isSmallAdaptiveBannerLoaded = false;
  bool isSmallSmartBannerLoaded = false;
  static inline bool isMediumBannerLoaded = false;
  bool isAdmobInitialized = false;
  bool firstTime = false;
  static inline bool IsInitilized = false;
  bool removeAds = false;

  // Lifecycle: creation reads the stored flags and the device; start starts the SDK.
  AdmobAdsManager();
  ~AdmobAdsManager() override;
  AdmobAdsManager(const AdmobAdsManager&) = delete;
  AdmobAdsManager& operator=(const AdmobAdsManager&) = delete;

  // What FindObjectOfType<AdmobAdsManager>(true) finds. Asked before every ad
  // is loaded or shown: while one manager exists, it is that one or none,
  // without a walk over every loaded component.
  static AdmobAdsManager* Loaded();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Start-up.
  void initAdmob();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void CreateAdsObjects();
  void LoadAllAds();

  // Readiness.
  bool IsRewardedAdReady() override;
  bool IsRewardedInterstitialAdReady() override;
  bool IsMediumBannerReady() override;
  bool IsSmallBannerReady() override;
  bool IsSmallAdaptiveBannerReady() override;
  bool IsSmallSmartBannerReady() override;
  bool IsVideoAdReady() override;
  bool IsInterstitialAdReady() override;

  // Banners.
  void LoadSmallBanner() override;
  void LoadMediumBanner() override;
  void LoadSmallAdaptiveBanner() override;
  void LoadSmallSmartBanner();
  void ShowSmallBanner(AdPosition pos) override;
  void ShowSmallAdaptiveBanner(AdPosition pos) override;
  void ShowSmallSmartBanner(AdPosition pos) override;
  void ShowMediumBanner(AdPosition pos) override;
  void HideSmallBannerEvent() override;
  void HideSmallAdaptiveBannerEvent() override;
  void HideSmallSmartBannerEvent() override;
  void HideMediumBannerEvent() override;
  void DestroySmallAdaptiveBannerEvent();

  // Interstitial and video.
  void LoadInterstitial() override;
  void LoadVideo() override;
  void ShowInterstitial() override;
  void ShowVideo() override;
  void OnInterstitialClose();

  // Rewarded formats.
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(RewardUserDelegate _delegate) override;
  void ShowRewardedVideoBtnEvent();
  void LoadRewardedInterstitialBY();
  void ShowRewardedInterstitialAd(RewardUserDelegate _delegate) override;

  // Back to the state a fresh process starts with: every format on High, every
  // hook empty, every status NotLoaded. The statics outlive a manager, so a new
  // run (and every test) begins here.
  static void ResetProcessState();

 private:
  friend class TierWaterfall;
  TierWaterfall Waterfall();

  // Hands one step to the main thread; it is dropped if this manager is gone by then.
  void Post(std::function<void(AdmobAdsManager&)> step);
  std::function<void(std::function<void(AdmobAdsManager&)>)> Poster();
  void Initialize();
  void OnInitializationComplete(const platform::InitializationStatus& status);
  void AttachRewardedInterstitial(platform::RewardedInterstitialAd& ad);
  void OnRewardedInterstitialDismissed();
};

}  // namespace game

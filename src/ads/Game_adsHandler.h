#pragma once
// The one ad facade every screen talks to. A screen finds the component of this
// type in the loaded scenes (the ad manager made at start-up) and asks it for
// banners, interstitials and rewarded ads; every call returns at once and reports
// nothing. The facade also holds one loading status per ad format as shared
// static state, written only on the main thread. The base operations do nothing,
// so a screen without an ad manager behind it stays quiet.

#include <functional>

#include "ads/AdLoadingStatus.h"
#include "platform/core/Behaviour.h"

namespace game {

class Game_adsHandler : public platform::Behaviour {
 public:
  // Grants a reward; no arguments, no result.
  using RewardUserDelegate = std::function<void()>;

  // Whether this device shows ads; the ad manager sets it when it is created.
  AdType AdTypes = AdType::NoAd;

  // One status per ad format, process-wide.
  static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallAdaptiveBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallSmartBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus vAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus riAdStatus = AdLoadingStatus::NotLoaded;

  // Readiness queries.
  virtual bool IsRewardedAdReady();
  virtual bool IsRewardedInterstitialAdReady();
  virtual bool IsMediumBannerReady();
  virtual bool IsSmallBannerReady();
  virtual bool IsSmallAdaptiveBannerReady();
  virtual bool IsSmallSmartBannerReady();
  virtual bool IsVideoAdReady();
  virtual bool IsInterstitialAdReady();

  // Load requests.
  virtual void LoadSmallBanner();
  virtual void LoadMediumBanner();
  virtual void LoadSmallAdaptiveBanner();
  virtual void LoadInterstitial();
  virtual void LoadVideo();
  virtual void LoadRewardedVideo();

  // Full-screen shows.
  virtual void ShowInterstitial();
  virtual void ShowVideo();

  // Banner shows and hides.
  virtual void ShowSmallBanner(AdPosition pos);
  virtual void ShowSmallAdaptiveBanner(AdPosition pos);
  virtual void ShowSmallSmartBanner(AdPosition pos);
  virtual void ShowMediumBanner(AdPosition pos);
  virtual void HideSmallBannerEvent();
  virtual void HideSmallAdaptiveBannerEvent();
  virtual void HideSmallSmartBannerEvent();
  virtual void HideMediumBannerEvent();

  // Rewarded shows; the delegate runs on the main thread when the reward is due.
  virtual void ShowRewardedVideo(RewardUserDelegate _delegate);
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate _delegate);

  // Plain forwards kept for the screens that call them by these names.
  void ShowSbanner(AdPosition pos);
  void ShowMbanner(AdPosition pos);
  void hideSmallBanner();
  void HideSmallAdaptiveBanner();
  void hideMediumBanner();
};

}  // namespace game

/*
 * Gives the facade its do-nothing defaults: queries answer false, and loads, shows and hides have
 * no effect. The forwards at the end are not virtual themselves but call the virtual operations,
 * so a derived manager's override runs whichever of the two names a screen uses.
 */
#include "ads/Game_adsHandler.h"

namespace game {

// False tells a caller that checks readiness first that there is nothing to show.
bool Game_adsHandler::IsRewardedAdReady() { return false; }
bool Game_adsHandler::IsRewardedInterstitialAdReady() { return false; }
bool Game_adsHandler::IsMediumBannerReady() { return false; }
bool Game_adsHandler::IsSmallBannerReady() { return false; }
bool Game_adsHandler::IsSmallAdaptiveBannerReady() { return false; }
bool Game_adsHandler::IsSmallSmartBannerReady() { return false; }
bool Game_adsHandler::IsVideoAdReady() { return false; }
bool Game_adsHandler::IsInterstitialAdReady() { return false; }

void Game_adsHandler::LoadSmallBanner() {}
void Game_adsHandler::LoadMediumBanner() {}
void Game_adsHandler::LoadSmallAdaptiveBanner() {}
void Game_adsHandler::LoadInterstitial() {}
void Game_adsHandler::LoadVideo() {}
void Game_adsHandler::LoadRewardedVideo() {}

void Game_adsHandler::ShowInterstitial() {}
void Game_adsHandler::ShowVideo() {}

void Game_adsHandler::ShowSmallBanner(AdPosition /*pos*/) {}
void Game_adsHandler::ShowSmallAdaptiveBanner(AdPosition /*pos*/) {}
void Game_adsHandler::ShowSmallSmartBanner(AdPosition /*pos*/) {}
void Game_adsHandler::ShowMediumBanner(AdPosition /*pos*/) {}
void Game_adsHandler::HideSmallBannerEvent() {}
void Game_adsHandler::HideSmallAdaptiveBannerEvent() {}
void Game_adsHandler::HideSmallSmartBannerEvent() {}
void Game_adsHandler::HideMediumBannerEvent() {}

// The delegate is dropped without being called, so no reward is granted unless a derived class
// overrides this.
void Game_adsHandler::ShowRewardedVideo(RewardUserDelegate /*_delegate*/) {}
void Game_adsHandler::ShowRewardedInterstitialAd(RewardUserDelegate /*_delegate*/) {}

// An override of ShowSmallBanner is reached from here with the same position; a new forward should
// likewise call the virtual, not repeat its work.
void Game_adsHandler::ShowSbanner(AdPosition pos) { ShowSmallBanner(pos); }
void Game_adsHandler::ShowMbanner(AdPosition pos) { ShowMediumBanner(pos); }
void Game_adsHandler::hideSmallBanner() { HideSmallBannerEvent(); }
void Game_adsHandler::HideSmallAdaptiveBanner() { HideSmallAdaptiveBannerEvent(); }
void Game_adsHandler::hideMediumBanner() { HideMediumBannerEvent(); }

}  // namespace game

// The ad manager's creation and the SDK's start-up, on the scripted network.

#include "ads/AdmobAdsManager.h"

#include <gtest/gtest.h>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/core/SceneManager.h"
#include "progress/PreferenceManager.h"
#include "support/AdsRig.h"

namespace {

using game::AdmobAdsManager;
using game::AdType;
using testsupport::AdsRig;

struct MemoryCase {
  int memoryMb;
  AdType expected;
  const char* line;
};

class MemorySize : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemorySize, DecidesWhetherTheDeviceShowsAds) {
  // The rig takes the memory size first and the stored remove-ads value second. Nothing is started
  // here: both checks hold once the rig is built, so the decision does not wait for the SDK.
  AdsRig rig({GetParam().memoryMb, 0});
  EXPECT_EQ(rig.ads().AdTypes, GetParam().expected);
  EXPECT_TRUE(rig.t.log.Contains(GetParam().line));
}

// The cases sit on either side of the limit: 1024 MB still gives NoAd, and 1025 MB is the first
// size that gives Ad.
INSTANTIATE_TEST_SUITE_P(
    AdmobAdsManager, MemorySize,
    ::testing::Values(MemoryCase{1024, AdType::NoAd, "GG >> System Memory is less than or equal to 1024, Not Showing Ads"},
                      MemoryCase{1025, AdType::Ad, "GG >> System Memory is greater than 1024, Showing Ads"}));

// The ad mode does not gate the SDK's start-up, only what follows it: the initialised flag is set,
// yet no unit is requested, and both show calls return without writing a ShowCall line.
TEST(AdmobAdsManager, ALowMemoryDeviceStillInitialisesButRequestsAndShowsNothing) {
  AdsRig rig({1024, 0});
  rig.StartAndInitialize();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:Initialized"));
  EXPECT_TRUE(rig.ads().isAdmobInitialized);
  EXPECT_TRUE(rig.net.RequestedUnits().empty());
  rig.ads().ShowMediumBanner(game::AdPosition::BottomRight);
  rig.ads().ShowInterstitial();
  EXPECT_EQ(rig.net.ShowCount(), 0);
  EXPECT_FALSE(rig.t.log.Contains("ShowCall"));
}

struct RemoveAdsCase {
  int stored;
  bool removeAds;
};

class RemoveAds : public ::testing::TestWithParam<RemoveAdsCase> {};

// A stored 2 leaves ads on, so being non-zero is not enough. GetAdsStatus must give the opposite
// of the manager's removeAds in each case.
TEST_P(RemoveAds, OnlyAStoredOneSwitchesAdsOff) {
  AdsRig rig({4096, GetParam().stored});
  EXPECT_EQ(rig.ads().removeAds, GetParam().removeAds);
  EXPECT_EQ(game::PreferenceManager::GetAdsStatus(), !GetParam().removeAds);
}

INSTANTIATE_TEST_SUITE_P(AdmobAdsManager, RemoveAds,
                         ::testing::Values(RemoveAdsCase{0, false}, RemoveAdsCase{1, true}, RemoveAdsCase{2, false}));

TEST(AdmobAdsManager, TheNetworksOwnAdapterStartsTheFirstInterstitialAndBanners) {
  AdsRig rig;
  rig.StartAndInitialize();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Adapter: com.sandbox.MobileAds is initialized."));
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob consent is send"));
  // The list is compared in order with nothing extra allowed: interstitial, small banner, medium
  // banner, each on its High unit. The rewarded object exists by now, but no rad-H request has
  // gone out.
  EXPECT_EQ(rig.net.RequestedUnits(), (std::vector<std::string>{"iad-H", "banner-H", "mbanner-H"}));
  EXPECT_NE(rig.ads().rewardBasedVideoHighEcpm, nullptr);
  EXPECT_EQ(rig.ads().videoAd, nullptr) << "video objects wait for the first video load";
  EXPECT_EQ(AdsRig::EventCount(game::AdmobGAEvents::Initializing), 1);
  EXPECT_EQ(AdsRig::EventCount(game::AdmobGAEvents::Initialized), 1);
}

TEST(AdmobAdsManager, AMapWithOnlyANotReadyAdapterInitialisesWithoutAdObjects) {
  AdsRig rig;
  rig.t.Tick();
  // The map is delivered by hand in place of StartAndInitialize, so that it lacks the network's
  // own adapter. Initialisation still counts as done, but no interstitial is created and no first
  // requests are sent.
  rig.net.CompleteInitialization({{"com.other.Mediation", {platform::AdapterState::NotReady, "Timeout"}}});
  rig.t.Tick();
  EXPECT_EQ(rig.t.log.Count("GG >> Adapter: Timeout not ready.Name=com.other.Mediation"), 1U);
  EXPECT_EQ(AdsRig::EventCount(game::AdmobGAEvents::AdaptersNotInitialized), 1);
  EXPECT_TRUE(rig.ads().isAdmobInitialized);
  EXPECT_EQ(rig.ads().interstitial, nullptr);
  EXPECT_TRUE(rig.net.RequestedUnits().empty());
}

TEST(AdmobAdsManager, TheManagerPersistsAcrossSceneLoadsAndIsTheFacadeScreensFind) {
  AdsRig rig;
  rig.StartAndInitialize();
  platform::SceneManager::LoadScene(1);
  rig.t.Tick(2);
  EXPECT_EQ(platform::Object::FindObjectOfType<game::Game_adsHandler>(), rig.manager);
  EXPECT_EQ(AdmobAdsManager::instance, rig.manager);
}

TEST(AdmobAdsManager, TheRewardedInterstitialIsRequestedFiveSecondsAfterStart) {
  AdsRig rig;
  rig.StartAndInitialize();
  rig.t.Advance(4.9F);
  EXPECT_EQ(rig.net.RewardedInterstitialRequests(), 0);
  // 4.9 and 0.2 seconds add up to 5.1, so the request has to fall in this second step.
  rig.t.Advance(0.2F);
  EXPECT_EQ(rig.net.RewardedInterstitialRequests(), 1);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:riad:LoadRequest"));
}

TEST(AdmobAdsManager, WithoutAnSdkAnswerTheRewardedInterstitialHoldsBack) {
  AdsRig rig;
  rig.t.Tick();
  // No initialisation result is delivered, so the five-second wait runs out with the SDK not
  // ready. The attempt is logged but sends no request.
  rig.t.Advance(5.5F);
  EXPECT_EQ(rig.net.RewardedInterstitialRequests(), 0);
  EXPECT_TRUE(rig.t.log.Contains("Rewarded Interstitial Loading...False_ ! _ NotLoaded _ ! _ Ad"));
  EXPECT_TRUE(rig.t.log.Contains("GG >> The Value of IsRewardedInterstitialAdReady is: False"));
}

}  // namespace

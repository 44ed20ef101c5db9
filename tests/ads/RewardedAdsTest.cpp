// The rewarded video, the rewarded interstitial and the reward path.

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "support/AdsRig.h"

namespace {

using game::AdLoadingStatus;
using game::AdmobAdsManager;
using testsupport::AdsRig;

class RewardedAds : public ::testing::Test {
 protected:
  // Start-up creates the High rewarded video object but does not load it, so tests that need a
  // video call LoadVideo first.
  void SetUp() override {
    rig.StartAndInitialize();
    rig.t.log.Clear();
  }
  void LoadVideo() {
    rig.ads().LoadRewardedVideo();
    rig.Fill("rad-H");
  }
  // The rewarded interstitial is requested five seconds after start, so the clock must pass that
  // point before there is anything to fill. The Tick then lets the main loop handle the delivery.
  void DeliverRewardedInterstitial() {
    rig.t.Advance(5.1F);
    rig.net.FillRewardedInterstitial();
    rig.t.Tick();
  }
  AdsRig rig;
  int rewards = 0;
};

// Opening pays nothing, the earned event pays, and closing does not pay again. The status is back
// to NotLoaded at the end, so another show needs another load.
TEST_F(RewardedAds, TheRewardRunsOnTheEarnedEventOnce) {
  LoadVideo();
  rig.ads().ShowRewardedVideo([this] { ++rewards; });
  rig.net.Open();
  rig.t.Tick();
  EXPECT_EQ(rewards, 0);
  rig.net.Reward();
  rig.t.Tick();
  EXPECT_EQ(rewards, 1);
  rig.net.Close();
  rig.t.Tick();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(rig.t.log.Contains("GG >> give reward to user after watching rAd_H_Ecpm"));
  EXPECT_EQ(AdsRig::EventCount(game::AdmobGAEvents::RewardedAdReward_H_ECPM), 1);
  EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NotLoaded);
}

// After the failures the High object is loaded a second time. Handlers added once per load would
// run the callback twice for one earned event.
TEST_F(RewardedAds, RepeatedLoadsOfOneObjectStillPayOnce) {
  rig.ads().LoadRewardedVideo();
  rig.Fail("rad-H");
  rig.Fail("rad-M");
  rig.Fail("rad-L");
  rig.ads().LoadRewardedVideo();  // the same High object again
  rig.Fill("rad-H");
  rig.ads().ShowRewardedVideo([this] { ++rewards; });
  rig.net.Reward();
  rig.t.Tick();
  EXPECT_EQ(rewards, 1);
}

// The stored flag must survive a show that has no ad to present, and is cleared to 0 only by the
// later show that does reach the network.
TEST_F(RewardedAds, Showing2XRewardedIsClearedOnlyWhenTheShowReachesTheSdk) {
  rig.t.prefs.SetInt("Showing2XRewarded", 1);
  rig.ads().ShowRewardedVideo([] {});
  EXPECT_EQ(rig.t.prefs.GetInt("Showing2XRewarded"), 1) << "nothing loaded: the show returned early";
  LoadVideo();
  rig.ads().ShowRewardedVideo([] {});
  EXPECT_EQ(rig.net.ShowCount(), 1);
  EXPECT_EQ(rig.t.prefs.GetInt("Showing2XRewarded"), 0);
}

// The stored 1 that silences banners and interstitials has no effect here: the video is requested,
// filled and shown.
TEST(RewardedAdsOff, RemoveAdsDoesNotStopTheRewardedFormats) {
  AdsRig off({4096, 1});
  off.StartAndInitialize();
  off.ads().LoadRewardedVideo();
  off.Fill("rad-H");
  off.ads().ShowRewardedVideo([] {});
  EXPECT_EQ(off.net.ShowCount(), 1);
}

TEST_F(RewardedAds, TheButtonEventLogsTheRewardOnce) {
  LoadVideo();
  rig.ads().ShowRewardedVideoBtnEvent();
  rig.net.Reward();
  rig.t.Tick();
  EXPECT_EQ(rig.t.log.Count("Reward Successfully Given!"), 1U);
}

TEST_F(RewardedAds, ALowNoFillReplacesTheLowObjectAndReturnsToHigh) {
  rig.ads().LoadRewardedVideo();
  rig.Fail("rad-H");
  rig.Fail("rad-M");
  // The Low object is kept from before its failure so that the replacement can be seen. The tier
  // returns to High without a request, so rad-H still counts one.
  auto low = rig.ads().rewardBasedVideoLowEcpm;
  rig.Fail("rad-L");
  EXPECT_NE(rig.ads().rewardBasedVideoLowEcpm, low);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_ECPM);
  EXPECT_EQ(rig.net.RequestCount("rad-H"), 1);
}

// No Reward event is sent: the dismissal alone leads to payment, two frames after Close. The two
// requests are the timed one and the one sent on dismissal.
TEST_F(RewardedAds, TheRewardedInterstitialPaysOnDismissalWithoutAnEarnedReward) {
  DeliverRewardedInterstitial();
  ASSERT_TRUE(rig.ads().IsRewardedInterstitialAdReady());
  rig.ads().ShowRewardedInterstitialAd([this] { ++rewards; });
  rig.net.Open();
  rig.t.Tick();
  EXPECT_FALSE(rig.ads().IsRewardedInterstitialAdReady());
  rig.net.Close();
  rig.t.Tick();
  EXPECT_EQ(rewards, 0) << "the reward step runs a frame after the dismissal";
  rig.t.Tick();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(rig.t.log.Contains("Rewarded interstitial ad has dismissed presentation."));
  EXPECT_TRUE(rig.t.log.Contains("GG >> give reward to user after watching riAd"));
  EXPECT_EQ(rig.net.RewardedInterstitialRequests(), 2) << "the dismissal requests the next one";
}

// Too early for the timed request, the first show sends one itself. The second show's callback
// takes the place of the first, so only the second is paid; the two Ticks cover the frame between
// dismissal and reward.
TEST_F(RewardedAds, AShowBeforeDeliveryKeepsItsCallbackAndRequestsOneTheNextShowsOwnCallbackIsPaid) {
  int first = 0;
  rig.ads().ShowRewardedInterstitialAd([&first] { ++first; });
  EXPECT_EQ(rig.net.RewardedInterstitialRequests(), 1);
  rig.net.FillRewardedInterstitial();
  rig.t.Tick();
  rig.ads().ShowRewardedInterstitialAd([this] { ++rewards; });
  rig.net.Open();
  rig.net.Close();
  rig.t.Tick(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(rewards, 1);
}

// A failed load does not reset the status: it stays Loading, and the ad is not reported as ready.
TEST_F(RewardedAds, AFailedRewardedInterstitialLoadIsLoggedAndStaysLoading) {
  rig.t.Advance(5.1F);
  rig.net.FailRewardedInterstitial("Network error");
  rig.t.Tick();
  EXPECT_TRUE(rig.t.log.Contains("RIAD : Loaded Call Back"));
  EXPECT_TRUE(rig.t.log.Contains("Network error"));
  EXPECT_EQ(AdmobAdsManager::riAdStatus, AdLoadingStatus::Loading);
  EXPECT_FALSE(rig.ads().IsRewardedInterstitialAdReady());
}

}  // namespace

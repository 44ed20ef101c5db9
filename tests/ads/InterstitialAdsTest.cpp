// The interstitial and the interstitial video on the waterfall.

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/Constantss.h"
#include "platform/ads/InterstitialAd.h"
#include "support/AdsRig.h"

namespace {

using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::Constantss;
using testsupport::AdsRig;

class InterstitialAds : public ::testing::Test {
 protected:
  // Start-up has already requested iad-H, and that request is still pending when each test begins.
  // No video has been requested, so the video tests have to call LoadVideo themselves.
  void SetUp() override {
    rig.StartAndInitialize();
    rig.t.log.Clear();
  }
  AdsRig rig;
};

TEST_F(InterstitialAds, ThreeFailuresEndBackOnHighWithNoFourthRequest) {
  rig.Fail("iad-H");
  rig.Fail("iad-M");
  rig.Fail("iad-L");
  // The extra frames give an unwanted fourth request time to appear. The Low failure resets the
  // tier to High but sends nothing, so the count reaches 2 only through the explicit load below.
  rig.t.Tick(3);
  EXPECT_EQ(rig.net.RequestCount("iad-H"), 1);
  EXPECT_EQ(rig.net.RequestCount("iad-M"), 1);
  EXPECT_EQ(rig.net.RequestCount("iad-L"), 1);
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::NoInventory);
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High);
  EXPECT_FALSE(AdmobAdsManager::Interstitial_Low);
  rig.ads().LoadInterstitial();
  EXPECT_EQ(rig.net.RequestCount("iad-H"), 2) << "only a caller starts the next round";
}

// The outstanding request is the one from start-up; the Loading status is what marks it, and the
// count stays at 1.
TEST_F(InterstitialAds, ALoadWhileARequestIsOutstandingReturnsAtOnce) {
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loading);
  rig.ads().LoadInterstitial();
  EXPECT_EQ(rig.net.RequestCount("iad-H"), 1);
}

TEST_F(InterstitialAds, FilledOnMediumThenClosedReplacesTheObjectAndRequestsHigh) {
  rig.Fail("iad-H");
  rig.Fill("iad-M");
  EXPECT_TRUE(rig.ads().IsInterstitialAdReady());
  // This copy keeps hold of the shown ad after the manager has put a new one in its place, so the
  // two can be compared and the old one checked as destroyed.
  auto shownObject = rig.ads().interstitial2;
  rig.ads().ShowInterstitial();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:ShowCall_M_Ecmp"));
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:WillDisplay_M_Ecpm"));
  ASSERT_EQ(rig.net.Showing(), shownObject);
  rig.net.Open();
  rig.t.Tick();
  EXPECT_TRUE(Constantss::isAdPlaying);
  // The status drops to NotLoaded as soon as the ad opens, so it cannot be shown twice. Closing
  // then starts a new round at High, which makes two iad-H requests with the one from start-up.
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::NotLoaded);
  rig.net.Close();
  rig.t.Tick();
  EXPECT_FALSE(Constantss::isAdPlaying);
  EXPECT_NE(rig.ads().interstitial2, shownObject);
  EXPECT_TRUE(shownObject->IsDestroyed());
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:Closed_M_Ecpm"));
  EXPECT_EQ(rig.net.RequestCount("iad-H"), 2);
  EXPECT_EQ(AdmobAdsManager::iAdStatus, AdLoadingStatus::Loading);
}

// The three failures bring the tier back to High, and the next load reuses the High object. If
// each load added its handlers again, the fill would write the Loaded line twice.
TEST_F(InterstitialAds, EveryEventStepRunsOnceEvenAfterRepeatedLoadsOfOneObject) {
  rig.Fail("iad-H");
  rig.Fail("iad-M");
  rig.Fail("iad-L");
  rig.ads().LoadInterstitial();  // the same High object, loaded a second time
  rig.Fill("iad-H");
  EXPECT_EQ(rig.t.log.Count("GG >> Admob:iad:Loaded_H_Ecpm"), 1U);
}

// The ShowCall line records the attempt, not a display. The tier is back on High after the
// failures, so the line names High, and the request count stays at the one from start-up.
TEST_F(InterstitialAds, AShowWithNothingLoadedWritesTheShowCallAndStartsNoLoad) {
  rig.Fail("iad-H");
  rig.Fail("iad-M");
  rig.Fail("iad-L");
  rig.ads().ShowInterstitial();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:ShowCall_H_Ecpm"));
  EXPECT_EQ(rig.net.ShowCount(), 0);
  EXPECT_EQ(rig.net.RequestCount("iad-H"), 1);
}

TEST_F(InterstitialAds, OfflineTheShowCallIsTheOfflineLineAndALoadedAdStillShows) {
  rig.Fill("iad-H");
  // The network goes away only after the fill. The loaded ad can still be shown, and just the
  // logging changes: the offline lines take the place of the tier's ShowCall line.
  rig.t.device.reachability = platform::NetworkReachability::NotReachable;
  rig.ads().ShowInterstitial();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:ShowCall:Offline"));
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob_iad_ShowCall_Offline")) << "the offline event's own line";
  EXPECT_FALSE(rig.t.log.Contains("GG >> Admob:iad:ShowCall_H_Ecpm"));
  EXPECT_EQ(rig.net.ShowCount(), 1);
}

// The iad-H request went out at start-up, before the setting changes, so this checks that a zero
// does not keep it from filling and becoming ready.
TEST_F(InterstitialAds, ARemoteConfigOfZeroSkipsVideoLoadsButNotInterstitials) {
  Constantss::adsRemoteConfigStatus = "0";
  rig.ads().LoadVideo();
  EXPECT_FALSE(rig.net.HasPending("vad-H"));
  rig.Fill("iad-H");
  EXPECT_TRUE(rig.ads().IsInterstitialAdReady());
}

// Unlike the interstitial, the video stays on Low after its last failure. The next load therefore
// goes straight to vad-L, giving it two requests. All three tiers write the same NoInventory line,
// hence the count of 3.
TEST_F(InterstitialAds, TheFirstVideoLoadCreatesItsObjectAndThreeFailuresStayOnLow) {
  rig.ads().LoadVideo();
  ASSERT_NE(rig.ads().videoAd, nullptr);
  rig.Fail("vad-H");
  rig.Fail("vad-M");
  rig.Fail("vad-L");
  EXPECT_TRUE(AdmobAdsManager::Video_Low_Ecpm);
  EXPECT_EQ(rig.t.log.Count("GG >> Admob:vad:NoInventory :: No fill"), 3U);
  rig.ads().LoadVideo();
  EXPECT_EQ(rig.net.RequestCount("vad-L"), 2);
}

// Closing prepares a new object but leaves the status at NotLoaded with nothing requested, so a
// caller must load again before the next show. The interstitial, by contrast, requests on close.
TEST_F(InterstitialAds, AVideoClosedReplacesItsObjectWithoutANewRequest) {
  rig.ads().LoadVideo();
  rig.Fill("vad-H");
  rig.ads().ShowVideo();
  rig.net.Open();
  rig.t.Tick();
  EXPECT_TRUE(Constantss::isAdPlaying);
  auto shown = rig.ads().videoAd;
  rig.net.Close();
  rig.t.Tick();
  EXPECT_FALSE(Constantss::isAdPlaying);
  EXPECT_NE(rig.ads().videoAd, shown);
  EXPECT_EQ(rig.net.RequestCount("vad-H"), 1);
  EXPECT_EQ(AdmobAdsManager::vAdStatus, AdLoadingStatus::NotLoaded);
}

TEST(InterstitialAdsOff, WithNoAdsTheVideoShowWritesNothing) {
  AdsRig rig({1024, 0});
  rig.StartAndInitialize();
  rig.t.log.Clear();
  rig.ads().ShowVideo();
  EXPECT_TRUE(rig.t.log.Texts().empty());
}

}  // namespace

// Banner formats on the tier waterfall: requests, fall-through, shows and hides.

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/BannerView.h"
#include "support/AdsRig.h"

namespace {

using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::AdPosition;
using testsupport::AdsRig;

// Gives the index of the first line containing the text, or -1 when there is none. The result is
// signed so that callers can tell a missing line from one at index 0.
std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  return it == lines.end() ? -1 : it - lines.begin();
}

class BannerAds : public ::testing::Test {
 protected:
  // Start-up leaves High requests pending for the interstitial, the small banner and the medium
  // banner, and the tests build on them. Only the log is cleared: request counts and
  // RequestedUnits still include those three.
  void SetUp() override {
    rig.StartAndInitialize();
    rig.t.log.Clear();
  }
  AdsRig rig;
};

TEST_F(BannerAds, AHighFailureRequestsTheMediumUnitInTheSameStep) {
  // The failure is given to the network directly and followed by a single Tick, so the failure
  // line and the Medium request must both come out of that one frame. A missing request line would
  // give index -1 and fail the comparison below.
  rig.net.Fail("banner-H", "no ad for unit");
  rig.t.Tick();
  const auto lines = rig.t.log.Texts();
  const auto failed = IndexOf(lines, "GG >> Admob:smallBanner:NoInventory_H_Ecpm :: no ad for unit");
  const auto next = IndexOf(lines, "GG >> Admob:smallBanner:LoadRequest_M_Ecpm");
  ASSERT_GE(failed, 0);
  EXPECT_GT(next, failed);
  EXPECT_TRUE(rig.net.HasPending("banner-M"));
  EXPECT_TRUE(AdmobAdsManager::SmallBanner_Medium_Ecpm);
  EXPECT_EQ(AdsRig::EventCount(game::AdmobGAEvents::SmallBannerNoInventory_H_Ecpm), 1);
}

// The High object still exists after its failure, so the show has to choose by the tier flags.
// Checking both objects proves that just the Medium one appears.
TEST_F(BannerAds, AMediumFillMakesTheNextShowUseTheMediumObject) {
  rig.Fail("banner-H");
  rig.Fill("banner-M");
  EXPECT_FALSE(AdmobAdsManager::SmallBanner_High_Ecpm);
  EXPECT_TRUE(AdmobAdsManager::SmallBanner_Medium_Ecpm);
  EXPECT_EQ(AdmobAdsManager::smallBannerStatus, AdLoadingStatus::Loaded);
  rig.ads().ShowSmallBanner(AdPosition::Top);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallBanner:ShowCall_M_Ecpm"));
  EXPECT_TRUE(rig.ads().SmallBanner_Medium_ECPM->IsVisible());
  EXPECT_FALSE(rig.ads().SmallBanner_High_ECPM->IsVisible());
}

TEST_F(BannerAds, AFallThroughSendsOneRequestPerTierAndLeavesNoSubscriptionBehind) {
  rig.Fail("mbanner-H");
  rig.Fail("mbanner-M");
  rig.Fail("mbanner-L");
  // The first three entries come from start-up; the fall-through adds one Medium and one Low
  // request. After Low fails the tier flag goes back to High, but no new High request is sent
  // until someone loads again.
  EXPECT_EQ(rig.net.RequestedUnits(), (std::vector<std::string>{"iad-H", "banner-H", "mbanner-H", "mbanner-M", "mbanner-L"}));
  EXPECT_TRUE(AdmobAdsManager::MediumBanner_High_Ecpm);
  EXPECT_EQ(AdmobAdsManager::mediumBannerStatus, AdLoadingStatus::NotLoaded);
  EXPECT_EQ(AdmobAdsManager::MediumbannerMediumEcpm.SubscriptionCount(), 1) << "the High request's one subscription";
  EXPECT_FALSE(rig.net.HasPending("mbanner-H"));
}

TEST_F(BannerAds, ALateHighLoadedEventIsIgnored) {
  // The failure ends the pending request, so the object is fetched beforehand to be able to
  // deliver its late event. By then the waterfall is on Medium, and a High fill must change
  // neither the tier nor the loaded flag.
  auto high = rig.net.Pending("banner-H");
  rig.Fail("banner-H");
  high->DeliverLoaded();
  rig.t.Tick();
  EXPECT_TRUE(AdmobAdsManager::SmallBanner_Medium_Ecpm);
  EXPECT_FALSE(AdmobAdsManager::isSmallBannerLoaded);
  EXPECT_FALSE(rig.t.log.Contains("Loaded_H_Ecpm"));
}

// The adaptive banner uses the same units as the small banner, so the small banner's request is
// filled first; otherwise the failures below would not be sure to reach the adaptive one. Unlike
// the medium banner, this format does not return to High after Low fails.
TEST_F(BannerAds, ThreeAdaptiveFailuresStayOnLowAndTheNextLoadGoesStraightThere) {
  rig.Fill("banner-H");  // the small banner's own request, on the shared unit
  rig.ads().LoadSmallAdaptiveBanner();
  EXPECT_TRUE(rig.ads().SmallAdaptiveBannerhighEcpm->IsVisible()) << "adaptive banners stay visible after the request";
  rig.Fail("banner-H");
  rig.Fail("banner-M");
  rig.Fail("banner-L");
  EXPECT_TRUE(AdmobAdsManager::SmallAdaptiveBanner_Low_Ecpm);
  const int lowRequests = rig.net.RequestCount("banner-L");
  rig.ads().LoadSmallAdaptiveBanner();
  EXPECT_EQ(rig.net.RequestCount("banner-L"), lowRequests + 1);
  EXPECT_EQ(rig.net.RequestCount("banner-H"), 2) << "the small banner's and the adaptive banner's High requests only";
}

// Both show methods act on the object created at start-up, so the second call only changes its
// position. The single request is the one from start-up, and no Medium object is created because
// High never failed.
TEST_F(BannerAds, ShowingTheMediumBannerTwiceMovesTheOneBanner) {
  rig.ads().ShowMbanner(AdPosition::BottomLeft);
  rig.ads().ShowMediumBanner(AdPosition::BottomRight);
  const auto& banner = rig.ads().MediumBannerHighEcpm;
  EXPECT_TRUE(banner->IsVisible());
  EXPECT_EQ(banner->position(), AdPosition::BottomRight);
  EXPECT_EQ(rig.net.RequestCount("mbanner-H"), 1);
  EXPECT_EQ(rig.ads().MediumBannerMediumEcpm, nullptr);
}

// After one failure the medium banner has a High and a Medium object, hence two lines. The small
// banner has not fallen through and has just its High object, hence one line.
TEST_F(BannerAds, TheHideWritesOneLinePerExistingObject) {
  rig.Fail("mbanner-H");
  rig.ads().ShowMediumBanner(AdPosition::BottomRight);
  rig.ads().HideMediumBannerEvent();
  EXPECT_EQ(rig.t.log.Count("GG >> Admob:mediumBanner:Hide"), 2U);
  EXPECT_FALSE(rig.ads().MediumBannerMediumEcpm->IsVisible());
  rig.ads().HideSmallBannerEvent();
  EXPECT_EQ(rig.t.log.Count("GG >> Admob:smallBanner:Hide"), 1U);
}

TEST_F(BannerAds, ASecondMediumLoadAfterAFillDoesNothing) {
  rig.Fill("mbanner-H");
  EXPECT_TRUE(rig.ads().IsMediumBannerReady());
  rig.ads().LoadMediumBanner();
  EXPECT_EQ(rig.net.RequestCount("mbanner-H"), 1);
}

// The start-up request is still unanswered here, so showing does not depend on a fill.
TEST_F(BannerAds, ShowingTheSmallBannerBeforeItFillsMakesItVisibleAtOnce) {
  rig.ads().ShowSmallBanner(AdPosition::Top);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallBanner:ShowCall_H_Ecpm"));
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallBanner:WillDisplay"));
  EXPECT_TRUE(rig.ads().SmallBanner_High_ECPM->IsVisible());
  EXPECT_EQ(rig.ads().SmallBanner_High_ECPM->position(), AdPosition::Top);
}

TEST_F(BannerAds, TheAdaptiveShowOnLowWithoutAnObjectStartsALowLoad) {
  // The flags are set by hand to reach Low without the failures that would have created its
  // object. The show then finds nothing to display and sends a Low request instead.
  AdmobAdsManager::smallAdaptiveBanner_High_Ecpm = false;
  AdmobAdsManager::SmallAdaptiveBanner_Low_Ecpm = true;
  rig.ads().ShowSmallAdaptiveBanner(AdPosition::Top);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallAdaptiveBanner:AdNotLoaded_L_Ecpm"));
  EXPECT_TRUE(rig.net.HasPending("banner-L"));
}

// The request is never filled, so the Clicked line can come only from the paid event, and no
// Loaded line may appear.
TEST_F(BannerAds, ThePaidEventCountsAsTheSmartBannersClick) {
  rig.ads().LoadSmallSmartBanner();
  rig.ads().SmallSmartBannerHighEcpm->DeliverPaid({"USD", 1000});
  rig.t.Tick();
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallSmartBanner:Clicked"));
  EXPECT_FALSE(rig.t.log.Contains("GG >> Admob:smallSmartBanner:Loaded"));
}

// Memory is ample at 4096 MB, so the stored 1 alone turns the formats off. The shows return before
// logging, which leaves the log completely empty.
TEST(BannerAdsOff, WithRemoveAdsNoBannerIsRequestedOrShownButHidesStillWork) {
  AdsRig rig({4096, 1});
  rig.StartAndInitialize();
  rig.t.log.Clear();
  rig.ads().ShowSmallBanner(AdPosition::Top);
  rig.ads().ShowMediumBanner(AdPosition::BottomRight);
  rig.ads().ShowInterstitial();
  EXPECT_TRUE(rig.net.RequestedUnits().empty());
  EXPECT_TRUE(rig.t.log.Texts().empty());
  rig.ads().hideMediumBanner();
  EXPECT_FALSE(rig.t.log.Contains("Hide")) << "no medium banner object exists";
}

}  // namespace

/*
 * Runs the free-cash panel against a fake ad handler, from opening the panel to the total held by
 * PrefsManager. Activating the panel stands for opening it, btnViewAdd hands a reward callback to
 * the fake, and the test calls that callback itself to play the moment the ad grants its reward.
 * The scene's build function creates the objects, so the fixture's pointers are filled by opening
 * the scene in the constructor.
 */
#include "hunting/FreeCash.h"

#include <gtest/gtest.h>

#include "ads/Game_adsHandler.h"
#include "platform/core/GameObject.h"
#include "progress/PrefsManager.h"
#include "support/TestEngine.h"

namespace {

// An ad facade that records the rewarded-video calls and keeps the reward for the test to grant.
class RecordingAds : public game::Game_adsHandler {
 public:
  bool ready = true;
  int loads = 0;
  // Empty until ShowRewardedVideo is called, which is how a test tells that no ad was shown.
  RewardUserDelegate pending;

  bool IsRewardedAdReady() override { return ready; }
  void LoadRewardedVideo() override { ++loads; }
  void ShowRewardedVideo(RewardUserDelegate reward) override { pending = std::move(reward); }
};

class FreeCashTest : public ::testing::Test {
 protected:
  FreeCashTest() {
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  void Build() {
    ads = &platform::GameObject::Create("Ads")->AddComponent<RecordingAds>();
    panel = platform::GameObject::Create("FreeCash");
    freeCash = &panel->AddComponent<game::FreeCash>();
    freeCash->reward = 750;
    freeCash->popupViewAddsConfirmation = platform::GameObject::Create("Confirm", panel);
    freeCash->popupRewardNotAvailble = platform::GameObject::Create("NotAvailable", panel);
    freeCash->popupGetReward = platform::GameObject::Create("Reward", panel);
    // Left inactive so that OpenPanel makes a real change from inactive to active.
    panel->SetActive(false);
  }

  void OpenPanel() {
    // Hidden first, so that finding it active afterwards proves that opening brought it back.
    freeCash->popupViewAddsConfirmation->SetActive(false);
    panel->SetActive(true);
  }

  testsupport::TestEngine t;
  RecordingAds* ads = nullptr;
  platform::GameObject* panel = nullptr;
  game::FreeCash* freeCash = nullptr;
};

TEST_F(FreeCashTest, OpeningAlwaysShowsTheViewAdConfirmationFirstAndLoadsAVideo) {
  OpenPanel();
  EXPECT_TRUE(freeCash->popupViewAddsConfirmation->activeSelf());
  EXPECT_FALSE(freeCash->popupRewardNotAvailble->activeSelf());
  EXPECT_FALSE(freeCash->popupGetReward->activeSelf());
  EXPECT_EQ(ads->loads, 1);
}

TEST_F(FreeCashTest, TheRewardAddsTheRewardCashOnlyWhenTheAdGrantsIt) {
  OpenPanel();
  freeCash->btnViewAdd();
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 0) << "nothing before the reward";
  ASSERT_TRUE(ads->pending);
  ads->pending();
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 750);
  EXPECT_TRUE(freeCash->popupGetReward->activeSelf());
}

TEST_F(FreeCashTest, WithoutAReadyVideoTheNotAvailablePopupShows) {
  ads->ready = false;
  OpenPanel();
  freeCash->btnViewAdd();
  EXPECT_FALSE(ads->pending);
  EXPECT_TRUE(freeCash->popupRewardNotAvailble->activeSelf());
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 0);
}

TEST_F(FreeCashTest, ARewardAfterThePanelIsGoneIsDroppedSafely) {
  OpenPanel();
  freeCash->btnViewAdd();
  platform::Object::Destroy(panel);
  // The panel is gone after this tick, but the fake still holds the callback. Calling it then must
  // leave the total at 0.
  t.Tick();
  ads->pending();
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 0);
}

TEST_F(FreeCashTest, CloseHidesThePanel) {
  OpenPanel();
  freeCash->btnClosePopup();
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace

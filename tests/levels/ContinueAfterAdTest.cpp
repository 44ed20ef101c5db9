/*
 * Checks that a continue pressed on the game-over dialog waits for a full-screen ad to close
 * before the level resumes. CoveringAds replaces the ad network and reports an ad for as long as
 * covered is set. The tests lose a level by time, add the continuer to the open dialog and press
 * it, then watch the dialog, the time scale and the level clock.
 */
#include <gtest/gtest.h>

#include "levels/ContinueAfterAd.h"
#include "levels/LevelRig.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"

namespace {

using levelrig::LevelRig;

// A network whose only part that matters here is whether a full-screen ad covers the screen.
class CoveringAds : public platform::AdNetwork, public platform::AdDisplay {
 public:
  bool covered = false;

  // Registers a raw pointer to itself until destruction. The tests declare it before the rig, so
  // it is still installed while the rig is torn down.
  CoveringAds() { platform::MobileAds::Install(this, nullptr); }
  ~CoveringAds() override { platform::MobileAds::Uninstall(); }
  // A copy's destructor would uninstall the original, so copying is ruled out.
  CoveringAds(const CoveringAds&) = delete;
  CoveringAds& operator=(const CoveringAds&) = delete;

  void Initialize(platform::InitializationCallback) override {}
  void Load(std::shared_ptr<platform::AdObject>) override {}
  void Show(std::shared_ptr<platform::AdObject>) override {}
  void LoadRewardedInterstitial(const std::string&, platform::RewardedInterstitialLoadCallback) override {}
  void LoadAppOpen(const std::string&, platform::ScreenOrientation, platform::AppOpenLoadCallback) override {}
  platform::ShownAds Shown() const override {
    platform::ShownAds shown;
    if (covered) shown.fullScreen = platform::AdFormat::Interstitial;
    return shown;
  }
};

game::ContinueAfterAd& Continuer(LevelRig& rig) {
  auto& continuer = rig.hud->gameOverDialog->AddComponent<game::ContinueAfterAd>();
  continuer.hud = rig.hud;
  return continuer;
}

// Lost by time, the dialog up and the game frozen.
void LoseByTime(LevelRig& rig) {
  rig.Start();
  // Outlasts the default limit of 120 seconds and the short delay before the game freezes.
  rig.t.Advance(121.5F);
  // ASSERT_EQ returns from the enclosing function without a value, so this helper has to stay
  // void.
  ASSERT_EQ(rig.Text(rig.hud->gameOverMessage), "You Need To Be More Fast");
  ASSERT_EQ(platform::Time::timeScale(), 0.0F);
}

TEST(ContinueAfterAd, TheLevelStaysFrozenWhileAFullScreenAdCoversItAndGoesOnOnceItCloses) {
  CoveringAds ads;
  LevelRig rig;
  LoseByTime(rig);
  auto& continuer = Continuer(rig);
  ads.covered = true;
  continuer.Press();
  // Frames keep running at time scale 0, so a continuer that ignored the ad would have resumed by
  // now.
  rig.t.Tick(120);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(platform::Time::timeScale(), 0.0F);
  ads.covered = false;
  rig.t.Tick(1);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
  // The clock restarts at 120 and its first second is counted at once.
  EXPECT_EQ(rig.manager->levelsTime, 119);
  // One continue per press: the next frames leave the restarted clock alone.
  rig.t.Advance(2.0F);
  EXPECT_EQ(rig.manager->levelsTime, 117);
}

TEST(ContinueAfterAd, WithNoAdShownTheLevelGoesOnAtOnce) {
  CoveringAds ads;
  LevelRig rig;
  LoseByTime(rig);
  Continuer(rig).Press();
  // Checked without a tick in between: with no ad up, Press itself resumes the level.
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
}

}  // namespace

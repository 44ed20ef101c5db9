/*
 * Drives an update prompt that compares a version in the preferences with the one the device
 * reports. Open builds a two-scene game, opens the first scene and runs one frame, so the
 * component has had its start before a test looks at the panel. The stored version and the device
 * version therefore have to be set before Open. The tests then call the button handlers directly
 * and judge by the panel's active flag, the recorded URLs and a search for the component.
 */
#include "shell/UpDateGame.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "support/TestEngine.h"

namespace {

class UpDateGameTest : public ::testing::Test {
 protected:
  void Open(bool restrict) {
    t.engine.SetBuildList({{"Startup", [this, restrict] {
                             platform::GameObject& object = *platform::GameObject::Create("UpdatePrompt");
                             update = &object.AddComponent<game::UpDateGame>();
                             update->restrictUpdate = restrict;
                             update->upgradePopUp = platform::GameObject::Create("Panel", &object);
                             // Hidden to begin with, so a panel found active after the first frame
                             // was shown by the component.
                             update->upgradePopUp->SetActive(false);
                           }},
                           {"Menu", {}}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  testsupport::TestEngine t;
  game::UpDateGame* update = nullptr;
};

struct VersionCase {
  std::optional<std::string> stored;
  bool shown;
};

class UpDateGameVersionTest : public UpDateGameTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(UpDateGameVersionTest, ThePromptShowsForAnyStoredVersionThatDiffers) {
  t.device.version = "1.4";
  // With nullopt the key is not written at all, a separate case from storing an empty text.
  if (GetParam().stored) t.prefs.SetString("Version", *GetParam().stored);
  Open(false);
  EXPECT_EQ(update->upgradePopUp->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Versions, UpDateGameVersionTest,
                         ::testing::Values(VersionCase{std::nullopt, false}, VersionCase{"", false},
                                           VersionCase{"1.4", false}, VersionCase{"1.3", true},
                                           VersionCase{"1.5", true}));

TEST_F(UpDateGameTest, CancelEndsThePromptAndUpdateKeepsIt) {
  // Differs from the fake device's default "0.1.0", so the prompt is up before the test goes on.
  t.prefs.SetString("Version", "9.9");
  Open(false);
  // Menu builds nothing, so a component found after this load can only be the one made in Startup.
  t.engine.OpenScene(1);
  t.Tick();
  ASSERT_NE(platform::Object::FindObjectOfType<game::UpDateGame>(), nullptr) << "it survives the scene load";
  update->btnUpdate();
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{"market://details?id=com.huntgame.monsterhunt"});
  EXPECT_TRUE(update->upgradePopUp->activeSelf());
  update->btnCancel();
  t.Tick();
  EXPECT_EQ(platform::Object::FindObjectOfType<game::UpDateGame>(true), nullptr);
}

TEST_F(UpDateGameTest, ARequiredUpdateCannotBeCancelled) {
  t.prefs.SetString("Version", "9.9");
  Open(true);
  update->btnCancel();
  t.Tick();
  EXPECT_TRUE(update->upgradePopUp->activeSelf());
}

}  // namespace

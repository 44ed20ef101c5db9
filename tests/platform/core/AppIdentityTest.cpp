/*
 * Installs a made-up identity and checks that environment names, the settings path, stored
 * preference keys, the control table and the reported version all follow it. The identity, the
 * preference store and the game's control rows are shared by the whole process, so the fixture
 * saves or replaces them before each test and puts them back afterwards. The tests then go through
 * the ordinary static calls, as an app would.
 */
#include "platform/core/AppIdentity.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/device/SystemDevice.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

// Another app on the same engine: every name the engine uses comes from its identity.
class AnotherApp : public ::testing::Test {
 protected:
  // The old identity is copied in the initialiser, before Install replaces it. The game's rows are
  // copied for the same reason: UseGameRows swaps them out of the table, and the destructor needs
  // them again. The range test relies on Game1 to Game6 being consecutive values.
  AnotherApp() : before_(AppIdentity::Current()) {
    AppIdentity other;
    other.displayName = "Demo";
    other.name = "demo";
    other.environmentPrefix = "DEMO_";
    other.keyPrefix = "demo.";
    other.version = "4.5.6";
    AppIdentity::Install(other);
    PlayerPrefs::Use(&store);
    for (const Controls::Row& row : Controls::Table()) {
      if (row.action >= Action::Game1 && row.action <= Action::Game6) gameRowsBefore_.push_back(row);
    }
    Controls::UseGameRows({{Action::Game1, "wave", "Wave", Controls::Context::Play, {{KeyCode::G}, KeyCode::None}, {}, {},
                            "wave hello"}});
  }
  ~AnotherApp() override {
    Controls::UseGameRows(gameRowsBefore_);
    // The store is a member and dies after this body, so the preferences must let go of it here.
    PlayerPrefs::Use(nullptr);
    AppIdentity::Install(before_);
  }

  MemoryPreferenceStore store;

 private:
  AppIdentity before_;
  std::vector<Controls::Row> gameRowsBefore_;
};

TEST_F(AnotherApp, SettingsReadItsEnvironmentAndItsConfigFolder) {
  // Dots and dashes become underscores, letters become capitals and the prefix goes in front. By
  // the same rule app.name is looked up as DEMO_APP_NAME below.
  EXPECT_EQ(Settings::EnvironmentName("device.url-opener"), "DEMO_DEVICE_URL_OPENER");
  const Settings::EnvLookup env = [](const char* name) -> const char* {
    const std::string_view wanted = name;
    if (wanted == "XDG_CONFIG_HOME") return "/cfg";
    if (wanted == "DEMO_APP_NAME") return "From the environment";
    return nullptr;
  };
  EXPECT_EQ(Settings::DefaultUserFilePath(env), std::filesystem::path("/cfg/demo/settings.toml"));
  EXPECT_EQ(Settings(env).GetString("app.name"), "From the environment");
}

TEST_F(AnotherApp, ThePlayersSettingsAndBindingsAreStoredUnderItsKeyPrefix) {
  DesktopSettings::StoreVolumePercent(40);
  // The default of -1 is no possible percentage, so a value stored under some other key cannot
  // pass for 40.
  EXPECT_EQ(store.GetInt("demo.settings.master_volume_percent", -1), 40);
  std::string refused;
  ASSERT_TRUE(Controls::Rebind(Action::Reload, 0, KeyCode::T, refused)) << refused;
  EXPECT_EQ(store.GetString("demo.controls.reload"), "KeyT");
}

TEST_F(AnotherApp, ItsOwnActionsJoinTheBindingTableBeforePauseAndNoOtherGamesDo) {
  const std::vector<Controls::Row>& table = Controls::Table();
  const auto wave = std::find_if(table.begin(), table.end(), [](const Controls::Row& row) { return row.id == "wave"; });
  ASSERT_NE(wave, table.end());
  ASSERT_NE(wave + 1, table.end());
  EXPECT_EQ((wave + 1)->action, Action::Pause);
  EXPECT_EQ((wave - 1)->action, Action::Use);
  // Action::Count stands for an id that no row has.
  EXPECT_EQ(Controls::FromId("meat"), Action::Count) << "the game's rows were replaced";
  // The key press is followed by BeginFrame before Held is asked. Reset then clears the input,
  // which is shared, so that G does not stay down for later tests.
  Input::Press(KeyCode::G);
  Input::BeginFrame();
  EXPECT_TRUE(Controls::Held(Action::Game1));
  Input::Reset();
}

TEST_F(AnotherApp, ItsVersionIsTheFallbackWhenTheSettingsGiveNone) {
  const Settings quiet([](const char*) -> const char* { return nullptr; });
  EXPECT_EQ(SystemDevice(quiet).AppVersion(), "4.5.6");
  EXPECT_EQ(Application::version(), "4.5.6") << "no engine: the identity answers";
}

}  // namespace
}  // namespace platform

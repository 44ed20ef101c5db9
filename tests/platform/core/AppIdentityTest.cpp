#include "platform/core/AppIdentity.h"

#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/device/SystemDevice.h"
#include "platform/input/Controls.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

// Another app on the same engine: every name the engine uses comes from its identity.
class AnotherApp : public ::testing::Test {
 protected:
  AnotherApp() : before_(AppIdentity::Current()) {
    AppIdentity other;
    other.displayName = "Demo";
    other.name = "demo";
    other.environmentPrefix = "DEMO_";
    other.keyPrefix = "demo.";
    other.version = "4.5.6";
    AppIdentity::Install(other);
    PlayerPrefs::Use(&store);
    Controls::Forget();
  }
  ~AnotherApp() override {
    Controls::Forget();
    PlayerPrefs::Use(nullptr);
    AppIdentity::Install(before_);
  }

  MemoryPreferenceStore store;

 private:
  AppIdentity before_;
};

TEST_F(AnotherApp, SettingsReadItsEnvironmentAndItsConfigFolder) {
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
  EXPECT_EQ(store.GetInt("demo.settings.master_volume_percent", -1), 40);
  std::string refused;
  ASSERT_TRUE(Controls::Rebind(Action::Reload, 0, KeyCode::T, refused)) << refused;
  EXPECT_EQ(store.GetString("demo.controls.reload"), "T");
}

TEST_F(AnotherApp, ItsVersionIsTheFallbackWhenTheSettingsGiveNone) {
  const Settings quiet([](const char*) -> const char* { return nullptr; });
  EXPECT_EQ(SystemDevice(quiet).AppVersion(), "4.5.6");
  EXPECT_EQ(Application::version(), "4.5.6") << "no engine: the identity answers";
}

}  // namespace
}  // namespace platform

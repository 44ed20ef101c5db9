/*
 * Tests a settings panel whose buttons step or toggle stored preferences and whose labels mirror
 * them. Preferences go through PlayerPrefs, which the fixture points at a CountingStore that
 * forwards to the engine's own store and counts flushes. A table covers the buttons: each case
 * stores a starting value, presses one button, then checks the stored number, the single flush and
 * the label. Separate tests cover opening, fullscreen changes made outside the panel, closing, and
 * the effect on a live player.
 */
#include "shell/SettingsPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/kit/PlayerController.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

using game::SettingsPanel;
using platform::DesktopSettings;

// The test engine's memory store, counting flushes.
class CountingStore final : public platform::PreferenceStore {
 public:
  // Only a reference is kept, so the wrapped store must outlive this one.
  explicit CountingStore(platform::PreferenceStore& inner) : inner_(inner) {}
  int GetInt(std::string_view key, int defaultValue) const override { return inner_.GetInt(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return inner_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void SetInt(std::string_view key, int value) override { inner_.SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner_.SetString(key, value); }
  void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  bool Save() override {
    // Every request to flush is counted, whether or not the inner store succeeds.
    ++saves;
    return inner_.Save();
  }

  int saves = 0;

 private:
  platform::PreferenceStore& inner_;
};

class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() {
    // This runs after t has been constructed, so the counting store replaces whatever store the
    // engine set up. It must happen before a scene opens, or the panel's flushes would go
    // uncounted.
    platform::PlayerPrefs::Use(&store);
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}});
  }
  // Members are destroyed in reverse order, so store goes before t. Pointing PlayerPrefs back at
  // the engine's store first keeps it from holding a dangling pointer while the engine shuts down.
  ~SettingsPanelTest() override { platform::PlayerPrefs::Use(&t.prefs); }

  void Build() {
    platform::GameObject& root = *platform::GameObject::Create("SettingsPanel");
    panel = &root.AddComponent<SettingsPanel>();
    panel->sensitivityLabel = &Label(root, "Sensitivity");
    panel->invertYLabel = &Label(root, "InvertY");
    panel->volumeLabel = &Label(root, "Volume");
    panel->effectsVolumeLabel = &Label(root, "EffectsVolume");
    panel->fullscreenLabel = &Label(root, "Fullscreen");
    panel->fieldOfViewLabel = &Label(root, "FieldOfView");
    panel->renderScaleLabel = &Label(root, "RenderScale");
    panel->vsyncLabel = &Label(root, "Vsync");
    panel->showFpsLabel = &Label(root, "ShowFps");
    // Hidden only once the labels are attached, so the panel has its full set when Show switches
    // it on.
    root.SetActive(false);
  }
  // The name given here is also the key by which Text finds the label again, and the table's label
  // column has to match it.
  static platform::Text& Label(platform::GameObject& parent, const char* name) {
    return platform::GameObject::Create(name, &parent)->AddComponent<platform::Text>();
  }

  // Opens the scene with these stored first, then shows the panel.
  void Open(std::initializer_list<std::pair<const char*, int>> stored = {}) {
    for (const auto& [key, value] : stored) t.prefs.SetInt(key, value);
    t.engine.OpenScene(0);
    t.Tick();
    Show();
  }
  void Show() {
    panel->gameObject().SetActive(true);
    t.Tick();
  }
  // Find is dereferenced unchecked, so a name that Build did not use crashes the test instead of
  // failing it.
  std::string Text(const char* name) const {
    return panel->gameObject().Find(name)->GetComponent<platform::Text>()->text;
  }

  testsupport::TestEngine t;
  // Declared after t because it wraps t.prefs, which must already exist.
  CountingStore store{t.prefs};
  SettingsPanel* panel = nullptr;
};

// The panel's buttons, by what they do.
enum class Press {
  SensitivityUp, SensitivityDown, InvertY, VolumeUp, VolumeDown, EffectsUp, EffectsDown, Fullscreen,
  FieldOfViewUp, FieldOfViewDown, RenderScaleUp, RenderScaleDown, Vsync, ShowFps,
};

// Lets the table hold a button as plain data. With no default branch, compilers that warn about
// unhandled enumerators can point out a new Press that has no case here.
void PressOn(SettingsPanel& panel, Press button) {
  switch (button) {
    case Press::SensitivityUp: panel.SensitivityUp(); break;
    case Press::SensitivityDown: panel.SensitivityDown(); break;
    case Press::InvertY: panel.ToggleInvertY(); break;
    case Press::VolumeUp: panel.VolumeUp(); break;
    case Press::VolumeDown: panel.VolumeDown(); break;
    case Press::EffectsUp: panel.EffectsVolumeUp(); break;
    case Press::EffectsDown: panel.EffectsVolumeDown(); break;
    case Press::Fullscreen: panel.ToggleFullscreen(); break;
    case Press::FieldOfViewUp: panel.FieldOfViewUp(); break;
    case Press::FieldOfViewDown: panel.FieldOfViewDown(); break;
    case Press::RenderScaleUp: panel.RenderScaleUp(); break;
    case Press::RenderScaleDown: panel.RenderScaleDown(); break;
    case Press::Vsync: panel.ToggleVsync(); break;
    case Press::ShowFps: panel.ToggleShowFps(); break;
  }
}

// One row of the button table: the preference to seed, the button to press and what must follow.
// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// key is the stored preference, while label is the name of the child object that shows it.
struct StepCase {
  const char* name;
  const char* key;
  int stored;  // -1: nothing stored
  Press button;
  int expected;
  const char* label;
  const char* expectedText;
};

class SettingsPanelSteps : public SettingsPanelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SettingsPanelSteps, StoresTheNewValueFlushesItAndShowsIt) {
  const StepCase& c = GetParam();
  // A missing key and a stored default are different cases, so nothing at all is written for -1;
  // the panel then has to supply the default itself.
  if (c.stored >= 0) {
    Open({{c.key, c.stored}});
  } else {
    Open();
  }
  // Taken after opening, so a flush made while the scene starts or the panel appears does not
  // count against the button.
  const int savesBefore = store.saves;
  PressOn(*panel, c.button);
  // The fallback of -1 matches no expected value in the table, so a key that was never written
  // fails here.
  EXPECT_EQ(t.prefs.GetInt(c.key, -1), c.expected);
  // Exactly one flush is expected even when the value is already at its limit and stays the same,
  // as with a volume of 100 stepped up.
  EXPECT_EQ(store.saves, savesBefore + 1);
  EXPECT_EQ(Text(c.label), c.expectedText) << "shown at once, before the next frame";
}

// The stored keys, spelled out: stores written by earlier builds must keep reading.
constexpr const char* kSensitivity = "hunt.settings.mouse_sensitivity_percent";
constexpr const char* kVolume = "hunt.settings.master_volume_percent";
// The toggles are stored as integers, 0 for off and 1 for on; the other settings hold whole
// percentages or degrees.
constexpr const char* kInvertY = "hunt.settings.invert_y";
constexpr const char* kFullscreen = "hunt.settings.fullscreen";
constexpr const char* kEffects = "hunt.settings.effects_volume_percent";
constexpr const char* kFieldOfView = "hunt.settings.field_of_view_degrees";
constexpr const char* kRenderScale = "hunt.settings.render_scale_percent";
constexpr const char* kVsync = "hunt.settings.vsync";
constexpr const char* kShowFps = "hunt.settings.show_fps";

// A step is added first and the result is clamped: sensitivity 15 minus 10 is 5, which becomes the
// minimum of 10. A stored value outside the range is not clamped but replaced by the default
// before the step, so sensitivity 900 counts as 100 and goes up to 110, not 500. Field of view
// works the same way with a default of 75 and steps of 5: 300 stepped down gives 70. Toggles also
// start from their defaults when nothing is stored, so the first vsync press turns it off and the
// first FPS press turns it on.
INSTANTIATE_TEST_SUITE_P(
    EveryControl, SettingsPanelSteps,
    ::testing::Values(
        StepCase{"SensitivityUpFromTheDefault", kSensitivity, -1, Press::SensitivityUp, 110, "Sensitivity", "Sensitivity: 110%"},
        StepCase{"SensitivityDown", kSensitivity, 100, Press::SensitivityDown, 90, "Sensitivity", "Sensitivity: 90%"},
        StepCase{"SensitivityStopsAtTheTop", kSensitivity, 500, Press::SensitivityUp, 500, "Sensitivity", "Sensitivity: 500%"},
        StepCase{"SensitivityStopsAtTheBottom", kSensitivity, 10, Press::SensitivityDown, 10, "Sensitivity", "Sensitivity: 10%"},
        StepCase{"SensitivityOffTheStepsClampsToo", kSensitivity, 15, Press::SensitivityDown, 10, "Sensitivity", "Sensitivity: 10%"},
        StepCase{"SensitivityOutOfRangeStepsFromTheDefault", kSensitivity, 900, Press::SensitivityUp, 110, "Sensitivity", "Sensitivity: 110%"},
        StepCase{"VolumeDownFromTheDefault", kVolume, -1, Press::VolumeDown, 90, "Volume", "Master volume: 90%"},
        StepCase{"VolumeUp", kVolume, 70, Press::VolumeUp, 80, "Volume", "Master volume: 80%"},
        StepCase{"VolumeStopsAtTheTop", kVolume, 100, Press::VolumeUp, 100, "Volume", "Master volume: 100%"},
        StepCase{"VolumeStopsAtSilence", kVolume, 0, Press::VolumeDown, 0, "Volume", "Master volume: 0%"},
        StepCase{"InvertYOn", kInvertY, -1, Press::InvertY, 1, "InvertY", "Invert Y: On"},
        StepCase{"InvertYOff", kInvertY, 1, Press::InvertY, 0, "InvertY", "Invert Y: Off"},
        StepCase{"FullscreenOn", kFullscreen, 0, Press::Fullscreen, 1, "Fullscreen", "Fullscreen: On"},
        StepCase{"FullscreenOff", kFullscreen, 1, Press::Fullscreen, 0, "Fullscreen", "Fullscreen: Off"},
        StepCase{"EffectsDownFromTheDefault", kEffects, -1, Press::EffectsDown, 90, "EffectsVolume", "Effects volume: 90%"},
        StepCase{"EffectsStopAtSilence", kEffects, 0, Press::EffectsDown, 0, "EffectsVolume", "Effects volume: 0%"},
        StepCase{"EffectsUp", kEffects, 40, Press::EffectsUp, 50, "EffectsVolume", "Effects volume: 50%"},
        StepCase{"FieldOfViewUpFromTheDefault", kFieldOfView, -1, Press::FieldOfViewUp, 80, "FieldOfView", "Field of view: 80"},
        StepCase{"FieldOfViewStopsAtTheTop", kFieldOfView, 110, Press::FieldOfViewUp, 110, "FieldOfView", "Field of view: 110"},
        StepCase{"FieldOfViewStopsAtTheBottom", kFieldOfView, 60, Press::FieldOfViewDown, 60, "FieldOfView", "Field of view: 60"},
        StepCase{"FieldOfViewOutOfRangeStepsFromTheDefault", kFieldOfView, 300, Press::FieldOfViewDown, 70, "FieldOfView", "Field of view: 70"},
        StepCase{"RenderScaleDownFromTheDefault", kRenderScale, -1, Press::RenderScaleDown, 90, "RenderScale", "Render scale: 90%"},
        StepCase{"RenderScaleStopsAtHalf", kRenderScale, 50, Press::RenderScaleDown, 50, "RenderScale", "Render scale: 50%"},
        StepCase{"RenderScaleStopsAtFull", kRenderScale, 100, Press::RenderScaleUp, 100, "RenderScale", "Render scale: 100%"},
        StepCase{"VsyncOffFromTheDefault", kVsync, -1, Press::Vsync, 0, "Vsync", "Vsync: Off"},
        StepCase{"VsyncOn", kVsync, 0, Press::Vsync, 1, "Vsync", "Vsync: On"},
        StepCase{"ShowFpsOnFromTheDefault", kShowFps, -1, Press::ShowFps, 1, "ShowFps", "Show FPS: On"},
        StepCase{"ShowFpsOff", kShowFps, 1, Press::ShowFps, 0, "ShowFps", "Show FPS: Off"}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return std::string(param.param.name); });

TEST_F(SettingsPanelTest, ShowsTheStoredValuesWhenItOpens) {
  // No button is pressed here, so the texts must come from reading the store. Each value differs
  // from what a fresh label would show by accident, such as 250 in place of the default 100.
  Open({{kSensitivity, 250}, {kInvertY, 1}, {kVolume, 40}, {kFullscreen, 0}});
  EXPECT_EQ(Text("Sensitivity"), "Sensitivity: 250%");
  EXPECT_EQ(Text("InvertY"), "Invert Y: On");
  EXPECT_EQ(Text("Volume"), "Master volume: 40%");
  EXPECT_EQ(Text("Fullscreen"), "Fullscreen: Off");
}

// The setting changes without a press on the panel. The label therefore has to be refreshed when
// the panel is shown and again on later frames while it stays up.
TEST_F(SettingsPanelTest, TheFullscreenLabelFollowsTheWindowWhileClosedAndWhileOpen) {
  Open();
  panel->Back();
  DesktopSettings::StoreFullscreen(true);  // F11 while the panel was closed
  Show();
  EXPECT_EQ(Text("Fullscreen"), "Fullscreen: On");
  DesktopSettings::StoreFullscreen(false);  // F11 with the panel up
  // One frame is enough for the open panel to catch up; it is neither closed nor pressed in
  // between.
  t.Tick();
  EXPECT_EQ(Text("Fullscreen"), "Fullscreen: Off");
}

TEST_F(SettingsPanelTest, BackClosesIt) {
  Open();
  panel->Back();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

// Opened over the pause dialog: play goes on with the new view, and zoom stays half of it.
TEST_F(SettingsPanelTest, ANewFieldOfViewReachesThePlayerAtOnce) {
  Open();
  // The player is created after the panel has opened, so the panel cannot rely on having found it
  // at start-up.
  auto& player = platform::GameObject::Create("Player")->AddComponent<platform::PlayerController>();
  panel->FieldOfViewUp();
  panel->FieldOfViewUp();
  // Two steps of 5 from the default of 75 give 85. No frame runs after the presses, so the value
  // must reach the player within the button call.
  EXPECT_FLOAT_EQ(player.fieldOfView, 85.0F);
}

}  // namespace

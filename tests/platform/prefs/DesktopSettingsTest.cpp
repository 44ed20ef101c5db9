/*
 * Checks how desktop settings travel between typed fields and integers held under string keys.
 * Each test runs against a fresh in-memory store installed behind PlayerPrefs, so the static calls
 * of DesktopSettings land there and the test can write or inspect the raw integers itself. Values
 * pass three kinds of limit: a single store clamps to the nearest end, a load replaces an
 * out-of-range value with the default, and a small positive window size is raised to the smallest
 * one. The version counter is checked last, as it must move on writes but not on reads.
 */
#include "platform/prefs/DesktopSettings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

class DesktopSettingsTest : public ::testing::Test {
 protected:
  // The store member is already built when this body runs, and the destructor body runs before the
  // member goes away, so PlayerPrefs never points at a dead store between tests.
  DesktopSettingsTest() { PlayerPrefs::Use(&store); }
  ~DesktopSettingsTest() override { PlayerPrefs::Use(nullptr); }

  MemoryPreferenceStore store;
};

// The factors read as 1.0 here where the store would hold 100, since sensitivity, volumes and
// render scale are stored as whole percentages.
TEST_F(DesktopSettingsTest, AnEmptyStoreReadsAsTheDefaults) {
  const DesktopSettings settings = DesktopSettings::Load();
  EXPECT_EQ(settings.windowWidth, 1280);
  EXPECT_EQ(settings.windowHeight, 720);
  EXPECT_FALSE(settings.fullscreen);
  EXPECT_FLOAT_EQ(settings.sensitivity, 1.0F);
  EXPECT_FALSE(settings.invertY);
  EXPECT_FLOAT_EQ(settings.volume, 1.0F);
  EXPECT_FLOAT_EQ(settings.effectsVolume, 1.0F);
  EXPECT_EQ(settings.fieldOfView, 75);
  EXPECT_TRUE(settings.vsync);
  EXPECT_FLOAT_EQ(settings.renderScale, 1.0F);
  EXPECT_FALSE(settings.showFps);
}

// The keys are spelled out: stores written by earlier builds must keep reading.
struct RangeCase {
  // Must be a key that Read tells apart, because any other one is answered with the master volume.
  const char* key;
  int stored;
  bool kept;  // in range; otherwise it reads as the default
};

// Every case gets its own fixture and therefore an empty store, which the test relies on to learn
// the default.
class DesktopSettingsRange : public DesktopSettingsTest, public ::testing::WithParamInterface<RangeCase> {};

// Turns the field behind a key back into the integer form it is stored in: flags become 0 or 1 and
// factors become percentages. That lets one test body compare any setting with the raw number it
// wrote. A new key needs its own line here, or its cases would compare the volume.
int Read(const DesktopSettings& settings, const std::string& key) {
  if (key == "hunt.settings.window_width") return settings.windowWidth;
  if (key == "hunt.settings.window_height") return settings.windowHeight;
  if (key == "hunt.settings.fullscreen") return settings.fullscreen ? 1 : 0;
  if (key == "hunt.settings.mouse_sensitivity_percent") return settings.sensitivityPercent();
  if (key == "hunt.settings.invert_y") return settings.invertY ? 1 : 0;
  if (key == "hunt.settings.effects_volume_percent") return settings.effectsVolumePercent();
  if (key == "hunt.settings.field_of_view_degrees") return settings.fieldOfView;
  if (key == "hunt.settings.vsync") return settings.vsync ? 1 : 0;
  if (key == "hunt.settings.render_scale_percent") return settings.renderScalePercent();
  if (key == "hunt.settings.show_fps") return settings.showFps ? 1 : 0;
  // The key hunt.settings.master_volume_percent has no line above and is answered here.
  return settings.volumePercent();
}

TEST_P(DesktopSettingsRange, ReadsValuesInRangeAndTheDefaultOtherwise) {
  const RangeCase& c = GetParam();
  // Read before anything is stored, so this is the default and need not be repeated in the case
  // table.
  const int fallback = Read(DesktopSettings::Load(), c.key);
  store.SetInt(c.key, c.stored);
  // For example, a field of view of 110 reads as 110, while 111 reads as the default 75 and not as
  // the nearest end.
  EXPECT_EQ(Read(DesktopSettings::Load(), c.key), c.kept ? c.stored : fallback);
}

// Most pairs sit on both sides of a limit, such as 10 and 9 or 500 and 501 for the sensitivity.
// Window sizes use 0 as the refused low value because a positive size below the minimum is raised
// instead, which a later test covers.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyAtItsEnds, DesktopSettingsRange,
    ::testing::Values(RangeCase{"hunt.settings.window_width", 720, true},
                      RangeCase{"hunt.settings.window_width", 0, false},
                      RangeCase{"hunt.settings.window_width", 7680, true},
                      RangeCase{"hunt.settings.window_width", 7681, false},
                      RangeCase{"hunt.settings.window_height", 405, true},
                      RangeCase{"hunt.settings.window_height", 0, false},
                      RangeCase{"hunt.settings.window_height", 4321, false},
                      RangeCase{"hunt.settings.fullscreen", 1, true},
                      RangeCase{"hunt.settings.fullscreen", 2, false},
                      RangeCase{"hunt.settings.mouse_sensitivity_percent", 10, true},
                      RangeCase{"hunt.settings.mouse_sensitivity_percent", 9, false},
                      RangeCase{"hunt.settings.mouse_sensitivity_percent", 500, true},
                      RangeCase{"hunt.settings.mouse_sensitivity_percent", 501, false},
                      RangeCase{"hunt.settings.invert_y", 1, true},
                      RangeCase{"hunt.settings.invert_y", -1, false},
                      RangeCase{"hunt.settings.master_volume_percent", 0, true},
                      RangeCase{"hunt.settings.master_volume_percent", -1, false},
                      RangeCase{"hunt.settings.master_volume_percent", 101, false},
                      RangeCase{"hunt.settings.effects_volume_percent", 0, true},
                      RangeCase{"hunt.settings.effects_volume_percent", 101, false},
                      RangeCase{"hunt.settings.field_of_view_degrees", 60, true},
                      RangeCase{"hunt.settings.field_of_view_degrees", 59, false},
                      RangeCase{"hunt.settings.field_of_view_degrees", 110, true},
                      RangeCase{"hunt.settings.field_of_view_degrees", 111, false},
                      RangeCase{"hunt.settings.vsync", 0, true},
                      RangeCase{"hunt.settings.vsync", 2, false},
                      RangeCase{"hunt.settings.render_scale_percent", 50, true},
                      RangeCase{"hunt.settings.render_scale_percent", 49, false},
                      RangeCase{"hunt.settings.render_scale_percent", 100, true},
                      RangeCase{"hunt.settings.render_scale_percent", 101, false},
                      RangeCase{"hunt.settings.show_fps", 1, true},
                      RangeCase{"hunt.settings.show_fps", 3, false}));

// A hand-edited store is named with the key, the value and what is used instead.
TEST_F(DesktopSettingsTest, AValueOutOfRangeIsLogged) {
  LogCapture log;
  // Written straight to the store, since StoreFieldOfView would clamp 300 to 110 and leave nothing
  // to warn about.
  store.SetInt("hunt.settings.field_of_view_degrees", 300);
  EXPECT_EQ(DesktopSettings::Load().fieldOfView, 75);
  EXPECT_TRUE(log.Contains("hunt.settings.field_of_view_degrees holds 300, outside 60..110; 75 is used"));
}

// Each field is given a value other than the one an empty store yields, so a field left out of
// either Save or Load would show up as its default.
TEST_F(DesktopSettingsTest, SavedSettingsLoadBackUnderTheirKeys) {
  DesktopSettings settings;
  settings.windowWidth = 1600;
  settings.windowHeight = 900;
  settings.fullscreen = true;
  settings.sensitivity = 2.5F;
  settings.invertY = true;
  settings.volume = 0.3F;
  settings.effectsVolume = 0.6F;
  settings.fieldOfView = 90;
  settings.vsync = false;
  settings.renderScale = 0.7F;
  settings.showFps = true;
  settings.Save();
  // The raw integers are checked as well as the round trip, because a wrong scale used in both
  // directions would cancel out: 2.5 must be held as 250 and 0.3 as 30.
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kSensitivity)), 250);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kVolume)), 30);
  const DesktopSettings loaded = DesktopSettings::Load();
  EXPECT_EQ(loaded.windowWidth, 1600);
  EXPECT_EQ(loaded.windowHeight, 900);
  EXPECT_TRUE(loaded.fullscreen);
  EXPECT_EQ(loaded.sensitivityPercent(), 250);
  EXPECT_TRUE(loaded.invertY);
  EXPECT_EQ(loaded.volumePercent(), 30);
  EXPECT_EQ(loaded.effectsVolumePercent(), 60);
  EXPECT_EQ(loaded.fieldOfView, 90);
  EXPECT_FALSE(loaded.vsync);
  // Compared as a whole percentage, since 0.7F is slightly below 0.7 and the conversion has to
  // round to 70 rather than cut down to 69.
  EXPECT_EQ(loaded.renderScalePercent(), 70);
  EXPECT_TRUE(loaded.showFps);
}

// Storing clamps where loading falls back: a sensitivity of 5 is stored as 10, whereas a 9 already
// in the store would read as the default 100. The limits are the same ones the range cases use, so
// whatever is stored here is accepted by the next load.
TEST_F(DesktopSettingsTest, SingleStoresClampPercentagesToTheirRange) {
  DesktopSettings::StoreSensitivityPercent(5);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kSensitivity)), 10);
  DesktopSettings::StoreSensitivityPercent(900);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kSensitivity)), 500);
  DesktopSettings::StoreVolumePercent(-10);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kVolume)), 0);
  DesktopSettings::StoreVolumePercent(110);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kVolume)), 100);
  DesktopSettings::StoreEffectsVolumePercent(-5);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kEffectsVolume)), 0);
  DesktopSettings::StoreFieldOfView(30);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kFieldOfView)), 60);
  DesktopSettings::StoreFieldOfView(150);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kFieldOfView)), 110);
  DesktopSettings::StoreRenderScalePercent(10);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kRenderScale)), 50);
  DesktopSettings::StoreRenderScalePercent(120);
  EXPECT_EQ(store.GetInt(DesktopSettings::Key(DesktopSettings::kRenderScale)), 100);
}

// The window may be dragged to any size; what is stored is the nearest size a
// start opens, so the next start keeps it and reads it back without a warning.
TEST_F(DesktopSettingsTest, AWindowSizeOutsideWhatAStartOpensIsStoredAsTheNearestOne) {
  struct Case {
    int width, height;
    int storedWidth, storedHeight;
  };
  // Width and height are limited independently and the aspect ratio is not kept: 100000x200
  // becomes 7680x405. 960x540 lies inside both ranges and passes unchanged.
  for (const Case& c : {Case{64, 64, 720, 405}, Case{8192, 8192, 7680, 4320}, Case{100000, 200, 7680, 405},
                        Case{960, 540, 960, 540}}) {
    DesktopSettings::StoreWindowSize(c.width, c.height);
    // Created after the store call and anew for each case, so only what this load logs is counted.
    LogCapture log;
    const DesktopSettings loaded = DesktopSettings::Load();
    EXPECT_EQ(loaded.windowWidth, c.storedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(loaded.windowHeight, c.storedHeight) << c.width << "x" << c.height;
    // The streamed message is evaluated only when the expectation fails, and then there is a line,
    // so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << c.width << "x" << c.height << ": " << log.Texts().front();
  }
}

// Older builds let the window shrink to 640x360; such a store opens the smallest window there is now.
TEST_F(DesktopSettingsTest, AWindowStoredSmallerThanTheSmallestOpensAtTheSmallest) {
  struct Case {
    int width, height;
    int openedWidth, openedHeight;
  };
  // Only the side that is too small is raised: 719x1080 opens as 720x1080 and 1920x404 as
  // 1920x405.
  for (const Case& c : {Case{640, 360, 720, 405}, Case{1, 1, 720, 405}, Case{719, 1080, 720, 1080},
                        Case{1920, 404, 1920, 405}}) {
    // Written by raw key, because StoreWindowSize would already raise the values and the load
    // would have nothing to correct.
    store.SetInt("hunt.settings.window_width", c.width);
    store.SetInt("hunt.settings.window_height", c.height);
    LogCapture log;
    const DesktopSettings loaded = DesktopSettings::Load();
    EXPECT_EQ(loaded.windowWidth, c.openedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(loaded.windowHeight, c.openedHeight) << c.width << "x" << c.height;
    // Raising an old size is expected and stays silent, unlike a value that is replaced by its
    // default.
    EXPECT_TRUE(log.Lines().empty()) << c.width << "x" << c.height;
  }
}

TEST_F(DesktopSettingsTest, EveryStoreMovesTheVersionAndReadsDoNot) {
  // Taken as a starting point rather than assumed to be zero, since the counter is reached through
  // a static call and does not belong to the fixture's store.
  const std::uint64_t start = DesktopSettings::Version();
  DesktopSettings::Load();
  EXPECT_EQ(DesktopSettings::Version(), start);
  DesktopSettings::StoreInvertY(true);
  const std::uint64_t afterInvert = DesktopSettings::Version();
  EXPECT_NE(afterInvert, start);
  // Fullscreen already reads as false, so this shows that the version follows writes and not
  // changes of value.
  DesktopSettings::StoreFullscreen(false);
  EXPECT_NE(DesktopSettings::Version(), afterInvert);
  const std::uint64_t beforeSave = DesktopSettings::Version();
  // Saving settings just loaded must count too. Only a difference is checked, so Save is free to
  // move the version by more than one.
  DesktopSettings::Load().Save();
  EXPECT_NE(DesktopSettings::Version(), beforeSave);
}

}  // namespace
}  // namespace platform

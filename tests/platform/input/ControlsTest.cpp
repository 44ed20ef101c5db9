#include "platform/input/Controls.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

std::string ReadProjectFile(const std::string& path) {
  std::ifstream in(std::string(HUNT_PROJECT_DIR) + "/" + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Controls, TheReadmesControlsTableIsTheBindingTable) {
  const std::string readme = ReadProjectFile("README.md");
  EXPECT_NE(readme.find(Controls::MarkdownTable()), std::string::npos)
      << "README.md's controls table should read:\n" << Controls::MarkdownTable();
}

// The window test sends every control of the table; a new row needs its section there.
TEST(Controls, TheWindowTestHasASectionForEveryRow) {
  const std::string script = ReadProjectFile("tests/e2e/window_controls.hunt");
  for (const Controls::Row& row : Controls::Table()) {
    EXPECT_NE(script.find("# control: " + std::string(row.id) + "\n"), std::string::npos) << row.id;
  }
}

TEST(Controls, EveryActionHasOneRowAndNoTwoRowsOfOneContextShareAKey) {
  std::set<Action> seen;
  for (const Controls::Row& row : Controls::Table()) {
    EXPECT_TRUE(seen.insert(row.action).second) << row.id;
    EXPECT_EQ(Controls::FromId(row.id), row.action);
    EXPECT_LE(row.defaults.keys.size(), Controls::kKeySlots) << row.id;
    for (const Controls::Row& other : Controls::Table()) {
      if (other.action == row.action) continue;
      const bool overlap = other.context == row.context || other.context == Controls::Context::Always ||
                           row.context == Controls::Context::Always;
      if (!overlap) continue;
      for (KeyCode key : row.defaults.keys) {
        EXPECT_EQ(std::count(other.defaults.keys.begin(), other.defaults.keys.end(), key), 0)
            << KeyName(key) << " on " << row.id << " and " << other.id;
      }
      if (row.defaults.pad != KeyCode::None) {
        EXPECT_NE(row.defaults.pad, other.defaults.pad) << row.id << " " << other.id;
      }
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(Action::Count));
}

TEST(Controls, KeyNamesReadBackAsTheirKeys) {
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyName(key)), key) << KeyName(key);
  }
}

TEST(Controls, AnyBoundKeyOrTheControllerButtonDrivesTheAction) {
  testsupport::TestEngine t;
  for (KeyCode key : {KeyCode::W, KeyCode::UpArrow, KeyCode::PadMoveUp}) {
    Input::Press(key);
    t.Tick(1);
    EXPECT_TRUE(Controls::Pressed(Action::MoveForward)) << KeyName(key);
    EXPECT_TRUE(Controls::Held(Action::MoveForward)) << KeyName(key);
    Input::Release(key);
    t.Tick(1);
    EXPECT_TRUE(Controls::Released(Action::MoveForward)) << KeyName(key);
    EXPECT_FALSE(Controls::Held(Action::MoveForward)) << KeyName(key);
  }
}

TEST(Controls, ARebindingIsStoredUnderOurOwnKeyAndUsed) {
  testsupport::TestEngine t;
  std::string refused;
  ASSERT_TRUE(Controls::Rebind(Action::Reload, 0, KeyCode::T, refused)) << refused;
  EXPECT_EQ(PlayerPrefs::GetString("hunt.controls.reload"), "KeyT");
  EXPECT_EQ(Controls::KeysText(Action::Reload), "T");
  Input::Press(KeyCode::T);
  t.Tick(1);
  EXPECT_TRUE(Controls::Pressed(Action::Reload));
  Input::Release(KeyCode::T);
  Input::Press(KeyCode::R);
  t.Tick(1);
  EXPECT_FALSE(Controls::Pressed(Action::Reload));
  // A controller button goes to the controller's slot, whatever slot was asked for.
  ASSERT_TRUE(Controls::Rebind(Action::Reload, 0, KeyCode::PadA, refused)) << refused;
  EXPECT_EQ(Controls::Current(Action::Reload).pad, KeyCode::PadA);
  EXPECT_EQ(Controls::Current(Action::Reload).keys, std::vector<KeyCode>{KeyCode::T});
}

struct Conflict {
  Action action;
  KeyCode key;
  bool accepted;
  const char* message;  // what the refusal says
};

class ControlsConflicts : public ::testing::TestWithParam<Conflict> {};

TEST_P(ControlsConflicts, AKeyTakenInTheSameContextIsRefusedWithAMessage) {
  testsupport::TestEngine t;
  const Conflict& c = GetParam();
  const Controls::Binding before = Controls::Current(c.action);
  std::string refused;
  EXPECT_EQ(Controls::Rebind(c.action, 0, c.key, refused), c.accepted);
  EXPECT_EQ(refused, c.message);
  if (!c.accepted) {
    EXPECT_EQ(Controls::Current(c.action), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlsConflicts,
    ::testing::Values(Conflict{Action::Reload, KeyCode::W, false, "W is taken by Move forward"},
                      Conflict{Action::Fire, KeyCode::PadX, false, "pad X is taken by Reload"},
                      // The free-cursor key applies everywhere, so no action may take it.
                      Conflict{Action::Back, KeyCode::LeftAlt, false, "Left Alt is taken by Free cursor"},
                      // Back applies outside play only, so a play key may serve it too.
                      Conflict{Action::Back, KeyCode::Q, true, ""},
                      Conflict{Action::Look, KeyCode::K, false, "Look cannot be bound to that"}));

TEST(Controls, ResetToDefaultsForgetsTheStoredBindings) {
  testsupport::TestEngine t;
  std::string refused;
  ASSERT_TRUE(Controls::Rebind(Action::Use, 0, KeyCode::G, refused));
  Controls::ResetToDefaults();
  EXPECT_EQ(Controls::Current(Action::Use), Controls::RowOf(Action::Use).defaults);
  EXPECT_FALSE(PlayerPrefs::HasKey("hunt.controls.use"));
}

TEST(Controls, AStoredValueThatNamesNoKeyKeepsTheDefaultAndSaysSo) {
  testsupport::TestEngine t;
  PlayerPrefs::SetString("hunt.controls.fire", "Mouse0,Banana");
  PlayerPrefs::SetString("hunt.controls.fire.pad", "W");
  Controls::Forget();
  EXPECT_EQ(Controls::Current(Action::Fire), Controls::RowOf(Action::Fire).defaults);
  EXPECT_TRUE(t.log.Contains("hunt.controls.fire holds \"Mouse0,Banana\""));
  EXPECT_TRUE(t.log.Contains("hunt.controls.fire.pad holds \"W\""));
}

// An AZERTY keyboard: A and Q, Z and W swapped, ',' where a US keyboard has M.
void UseAzerty() {
  KeyboardLayout::Label(KeyCode::A, "Q");
  KeyboardLayout::Label(KeyCode::Q, "A");
  KeyboardLayout::Label(KeyCode::W, "Z");
  KeyboardLayout::Label(KeyCode::Z, "W");
  KeyboardLayout::Label(KeyCode::M, ",");
}

// The defaults are places: on AZERTY the Controls page shows what the keys there say.
TEST(Controls, ThePageShowsTheLabelsTheLayoutPrintsOnTheBoundKeys) {
  testsupport::TestEngine t;
  UseAzerty();
  EXPECT_EQ(Controls::KeysText(Action::MoveForward), "Z, Up");
  EXPECT_EQ(Controls::KeysText(Action::MoveLeft), "Q, Left");
  EXPECT_EQ(Controls::KeysText(Action::NextWeapon), "A, wheel down");
  std::string refused;
  EXPECT_FALSE(Controls::Rebind(Action::Reload, 0, KeyCode::W, refused));
  EXPECT_EQ(refused, "Z is taken by Move forward");
  // The README's table stays the US keyboard's.
  EXPECT_NE(Controls::MarkdownTable().find("| Move forward | W, Up |"), std::string::npos);
}

struct StoredCase {
  const char* stored;          // what a version of the game left in the store
  std::vector<KeyCode> keys;   // the places it means on an AZERTY keyboard
};

class ControlsStoredKeys : public ::testing::TestWithParam<StoredCase> {};

// Older versions stored a letter or digit as the key printed with it; this one
// stores places. Either way the binding means the key it meant.
TEST_P(ControlsStoredKeys, AStoredBindingMeansTheKeyItMeantWhenStored) {
  testsupport::TestEngine t;
  UseAzerty();
  PlayerPrefs::SetString("hunt.controls.move_forward", GetParam().stored);
  Controls::Forget();
  EXPECT_EQ(Controls::Current(Action::MoveForward).keys, GetParam().keys) << GetParam().stored;
  EXPECT_FALSE(t.log.Contains("hunt.controls.move_forward holds"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlsStoredKeys,
    ::testing::Values(StoredCase{"Z,Up", {KeyCode::W, KeyCode::UpArrow}},   // older: the key printed Z
                      StoredCase{"I", {KeyCode::I}},                        // older: a letter AZERTY leaves
                      StoredCase{"M", {KeyCode::M}},  // older: a letter whose key this table does not know
                      StoredCase{"2,LeftShift", {KeyCode::Alpha2, KeyCode::LeftShift}},
                      StoredCase{"KeyZ,Up", {KeyCode::Z, KeyCode::UpArrow}},  // this version: the place
                      StoredCase{"Digit2", {KeyCode::Alpha2}}));

// A binding stored by an older version on a US keyboard, read back once the
// window has read the player's AZERTY layout: the key printed W is W's key.
TEST(Controls, AnOldBindingIsReadAgainOnceTheLayoutIsKnown) {
  testsupport::TestEngine t;
  PlayerPrefs::SetString("hunt.controls.move_back", "W");
  Controls::Forget();
  EXPECT_EQ(Controls::Current(Action::MoveBack).keys, std::vector<KeyCode>{KeyCode::W});
  UseAzerty();
  EXPECT_EQ(Controls::Current(Action::MoveBack).keys, std::vector<KeyCode>{KeyCode::Z});
  EXPECT_EQ(Controls::KeysText(Action::MoveBack), "W");
  // Stored again, it names the place.
  std::string refused;
  ASSERT_TRUE(Controls::Rebind(Action::MoveBack, 1, KeyCode::DownArrow, refused)) << refused;
  EXPECT_EQ(PlayerPrefs::GetString("hunt.controls.move_back"), "KeyZ,Down");
}

}  // namespace
}  // namespace platform

/*
 * Drives the page that rebinds controls, on a small hand-built copy of its view. The fixture's
 * scene builder creates the rows and labels and hands them to the page; the tests then choose a
 * row, feed key presses through Input frame by frame and read the outcome from three places: the
 * bindings in Controls, the stored preferences and the texts on screen. Frame order matters
 * throughout, because a press in the frame a row is chosen in does not count as the answer.
 */
#include "shell/ControlsPage.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "support/TestEngine.h"

namespace {

using game::ControlsPage;
using platform::Action;
using platform::Controls;
using platform::Input;
using platform::KeyCode;

// Rows on one page. The builder, the row lookup and the page arithmetic of the tests all use it.
constexpr int kRows = 8;

class ControlsPageTest : public ::testing::Test {
 protected:
  ControlsPageTest() {
    // The builder runs when the scene opens and fills `page`, so the tests can use the pointer as
    // soon as the constructor is done.
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  void Build() {
    platform::GameObject& root = *platform::GameObject::Create("Controls");
    // The root stays off until the rows and labels are wired and is switched on as the last step,
    // so the page never wakes with half of its references.
    root.SetActive(false);
    page = &root.AddComponent<ControlsPage>();
    for (int i = 0; i < kRows; ++i) {
      platform::GameObject& row = *platform::GameObject::Create("Row" + std::to_string(i), &root);
      ControlsPage::RowView view;
      view.button = &row.AddComponent<platform::Button>();
      // The names Action, Keys and Pad are what Shown() searches for below the row; change them
      // together.
      view.action = &Label(row, "Action");
      view.keys = &Label(row, "Keys");
      view.pad = &Label(row, "Pad");
      page->rows.push_back(view);
    }
    page->pageLabel = &Label(root, "Page");
    page->message = &Label(root, "Message");
    platform::GameObject& shade = *platform::GameObject::Create("Waiting", &root);
    page->waitingShade = &shade;
    page->waitingLabel = &Label(shade, "Text");
    root.SetActive(true);
  }
  static platform::Text& Label(platform::GameObject& parent, const char* name) {
    return platform::GameObject::Create(name, &parent)->AddComponent<platform::Text>();
  }

  // The row of the first page that shows `action`.
  static int RowOf(Action action) {
    const auto& table = Controls::Table();
    // Looks through the first kRows entries of the table, so the result is a valid row only while
    // the page shows its first page.
    for (int i = 0; i < kRows; ++i) {
      if (table[static_cast<std::size_t>(i)].action == action) return i;
    }
    // Marks the test as failed but does not stop it; returning 0 keeps the caller's index within
    // the rows.
    ADD_FAILURE() << "not on the first page";
    return 0;
  }

  // A row clicked, a frame, then `key` pressed and released as a player would.
  void Rebind(Action action, KeyCode key) {
    page->Choose(RowOf(action));
    // Ends the frame the row was chosen in. Without it the press would fall into that frame and be
    // ignored.
    t.Tick();
    Tap(key);
  }
  void Tap(KeyCode key) {
    // Press and release get a frame each, so the page sees the key go down before it comes up.
    Input::Press(key);
    t.Tick();
    Input::Release(key);
    t.Tick();
  }
  std::string Shown(int row, const char* cell) const {
    return page->rows[static_cast<std::size_t>(row)].button->gameObject().Find(cell)->GetComponent<platform::Text>()->text;
  }
  std::string Message() const { return page->message->text; }

  testsupport::TestEngine t;
  ControlsPage* page = nullptr;
};

TEST_F(ControlsPageTest, AChosenRowTakesTheNextKeyStoresItAndShowsIt) {
  const int row = RowOf(Action::MoveForward);
  page->Choose(row);
  EXPECT_TRUE(page->waiting());
  EXPECT_TRUE(page->waitingShade->activeSelf());
  EXPECT_EQ(page->waitingLabel->text, "Press a key or button for Move forward (Escape cancels)");
  t.Tick();
  Tap(KeyCode::I);
  EXPECT_FALSE(page->waiting());
  EXPECT_FALSE(page->waitingShade->activeSelf());
  // The new key replaces the first key of the action, and the second one, Up, is kept. The keys
  // are stored by name, joined with a comma.
  EXPECT_EQ(t.prefs.GetString("hunt.controls.move_forward"), "KeyI,Up");
  EXPECT_EQ(Shown(row, "Keys"), Controls::KeysText(Action::MoveForward));
  EXPECT_NE(Shown(row, "Keys").find(platform::KeyLabel(KeyCode::I)), std::string::npos);
  EXPECT_EQ(Message(), "Move forward set to " + platform::KeyLabel(KeyCode::I));
}

TEST_F(ControlsPageTest, AControllerButtonGoesToTheControllerSlot) {
  Rebind(Action::Fire, KeyCode::PadA);
  EXPECT_EQ(Controls::Current(Action::Fire).pad, KeyCode::PadA);
  // The kind of key decides the slot: PadA replaces the controller button and leaves the mouse
  // button in the keys.
  EXPECT_EQ(Controls::Current(Action::Fire).keys, std::vector<KeyCode>{KeyCode::Mouse0});
  EXPECT_EQ(Shown(RowOf(Action::Fire), "Pad"), platform::KeyLabel(KeyCode::PadA));
}

TEST_F(ControlsPageTest, AKeyAnotherActionHasIsRefusedNamingThatAction) {
  const Controls::Binding before = Controls::Current(Action::Zoom);
  Rebind(Action::Zoom, KeyCode::W);
  EXPECT_EQ(Controls::Current(Action::Zoom), before);
  // A refusal must not leave a trace in the preferences either, or the clash would come back when
  // they are next loaded.
  EXPECT_FALSE(t.prefs.HasKey("hunt.controls.zoom"));
  EXPECT_EQ(Message(), platform::KeyLabel(KeyCode::W) + " is taken by Move forward");
  // Refusing also ends the wait, so the player has to choose the row again for another try.
  EXPECT_FALSE(page->waiting());
}

TEST_F(ControlsPageTest, EscapeCancelsAndTheBindingStays) {
  const Controls::Binding before = Controls::Current(Action::Run);
  Rebind(Action::Run, KeyCode::Escape);
  EXPECT_FALSE(page->waiting());
  EXPECT_EQ(Controls::Current(Action::Run), before);
  EXPECT_EQ(Message(), "Nothing changed");
}

// A click arrives with its button's own press; that press is not the player's choice.
TEST_F(ControlsPageTest, TheKeyOfTheFrameTheRowWasChosenInIsNotTaken) {
  Input::Press(KeyCode::Mouse2);
  page->Choose(RowOf(Action::Run));
  t.Tick();
  Input::Release(KeyCode::Mouse2);
  t.Tick();
  EXPECT_TRUE(page->waiting());
  // The same button pressed afresh is accepted, so what was ignored is the frame and not the
  // button.
  Tap(KeyCode::Mouse2);
  EXPECT_EQ(Controls::Current(Action::Run).keys, std::vector<KeyCode>{KeyCode::Mouse2});
}

TEST_F(ControlsPageTest, LookHasNoKeyToChange) {
  // Calls Choose directly, past the disabled button, to show that the page itself refuses the row
  // as well.
  page->Choose(RowOf(Action::Look));
  EXPECT_FALSE(page->waiting());
  EXPECT_FALSE(page->rows[static_cast<std::size_t>(RowOf(Action::Look))].button->interactable);
  EXPECT_EQ(Shown(RowOf(Action::Look), "Keys"), "mouse");
}

// A row that takes no key reads as fixed: its texts are dimmed, and the row showing another
// action on the next page is bright again.
TEST_F(ControlsPageTest, TheLookRowReadsAsFixedAndOnlyItsRow) {
  const auto row = static_cast<std::size_t>(RowOf(Action::Look));
  const auto other = static_cast<std::size_t>(RowOf(Action::Fire));
  // The array holds the addresses of the row's three text references, hence the double dereference
  // below.
  for (const auto* text : {&page->rows[row].action, &page->rows[row].keys, &page->rows[row].pad}) {
    // Dimmed means less than 70 percent of the opacity of an ordinary row; the exact value is left
    // to the page.
    EXPECT_LT((*text)->color.a, page->rows[other].action->color.a * 0.7F);
  }
  page->NextPage();
  EXPECT_FLOAT_EQ(page->rows[row].action->color.a, page->rows[other].action->color.a);
}

TEST_F(ControlsPageTest, PagesShowEveryActionOnceAndWrapAround) {
  const auto& table = Controls::Table();
  // Division rounded up: 17 actions give (17 + 7) / 8 = 3 pages, while 16 give 23 / 8 = 2.
  const int pages = static_cast<int>((table.size() + kRows - 1) / kRows);
  std::size_t seen = 0;
  for (int p = 0; p < pages; ++p) {
    EXPECT_EQ(page->pageLabel->text, "Page " + std::to_string(p + 1) + "/" + std::to_string(pages));
    // `seen` runs on past the end of the table on a last page that is not full, which is how the
    // leftover rows are checked to be hidden.
    for (int i = 0; i < kRows; ++i, ++seen) {
      const bool shown = seen < table.size();
      EXPECT_EQ(page->rows[static_cast<std::size_t>(i)].button->gameObject().activeSelf(), shown);
      if (shown) {
        EXPECT_EQ(Shown(i, "Action"), table[seen].label);
      }
    }
    page->NextPage();
  }
  // One NextPage per page has been called by now, so the page is back at the first; a single step
  // back must then land on the last.
  EXPECT_EQ(page->pageLabel->text, "Page 1/" + std::to_string(pages));
  page->PreviousPage();
  EXPECT_EQ(page->pageLabel->text, "Page " + std::to_string(pages) + "/" + std::to_string(pages));
}

TEST_F(ControlsPageTest, ResetPutsEveryBindingBack) {
  Rebind(Action::MoveForward, KeyCode::I);
  Rebind(Action::Fire, KeyCode::PadA);
  page->ResetToDefaults();
  EXPECT_EQ(Controls::Current(Action::MoveForward), Controls::RowOf(Action::MoveForward).defaults);
  EXPECT_EQ(Controls::Current(Action::Fire), Controls::RowOf(Action::Fire).defaults);
  // Reset removes the stored entry instead of writing the default into it.
  EXPECT_FALSE(t.prefs.HasKey("hunt.controls.move_forward"));
  EXPECT_EQ(Shown(RowOf(Action::MoveForward), "Keys"), Controls::KeysText(Action::MoveForward));
  EXPECT_EQ(Message(), "Every control is back to its default");
}

}  // namespace

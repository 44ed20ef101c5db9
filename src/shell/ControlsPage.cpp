/*
 * Shows the binding table in pages and runs a small state machine for rebinding. `Choose` records
 * the awaited action, `Update` polls for a key from the second frame on, and `Take` ends the wait
 * and then cancels, refuses or saves. Enabled pages register in a shared list, so `AnyWaiting` can
 * answer without a reference to a page.
 */
#include "shell/ControlsPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {
namespace {

using platform::Action;
using platform::Controls;
using platform::KeyCode;

void Show(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A row that takes no key (Look) is written fainter, so clicking it doing nothing is no surprise.
constexpr float kFixedRowAlpha = 0.45F;

void ShowFixed(const platform::Ref<platform::Text>& label, bool fixed) {
  if (label) label->color.a = fixed ? kFixedRowAlpha : 1.0F;
}

// The first key, mouse button or controller button that went down this frame; None when none did.
KeyCode KeyDownNow() {
  // Runs over the codes between None and Count, so if two keys go down in one frame the lower code
  // wins.
  for (int code = static_cast<int>(KeyCode::None) + 1; code < static_cast<int>(KeyCode::Count); ++code) {
    const auto key = static_cast<KeyCode>(code);
    if (platform::Input::GetKeyDown(key)) return key;
  }
  return KeyCode::None;
}

// The pages shown: asked every frame, so kept as they come and go.
std::vector<const ControlsPage*>& ShownPages() {
  static std::vector<const ControlsPage*> pages;
  return pages;
}

}  // namespace

bool ControlsPage::AnyWaiting() {
  const auto& pages = ShownPages();
  return std::any_of(pages.begin(), pages.end(), [](const ControlsPage* page) { return page->waiting(); });
}

// The list holds plain pointers, so a page must leave it here or `AnyWaiting` would go on asking a
// page that is no longer shown.
void ControlsPage::OnDisable() { std::erase(ShownPages(), this); }

void ControlsPage::OnEnable() {
  ShownPages().push_back(this);
  page_ = 0;
  StopWaiting();
  Say("");
  ShowPage();
}

void ControlsPage::Update() {
  // Catches binding changes made outside this page too; `ShowPage` stores the version, so each
  // change redraws once.
  if (shownVersion_ != Controls::Version()) ShowPage();
  if (!waiting()) return;
  if (!armed_) {
    armed_ = true;
    return;
  }
  const KeyCode key = KeyDownNow();
  if (key != KeyCode::None) Take(key);
}

void ControlsPage::PreviousPage() {
  // Adding the count first keeps the remainder from going negative: from page 0 of 3, (0 + 3 - 1)
  // % 3 gives 2, the last page.
  page_ = (page_ + pageCount() - 1) % pageCount();
  ShowPage();
}

void ControlsPage::NextPage() {
  page_ = (page_ + 1) % pageCount();
  ShowPage();
}

void ControlsPage::Choose(int row) {
  // Row 2 on page 1 with 8 rows a page is table entry 10. A negative row would wrap to a huge
  // index here, but the check below rejects it before the table is read.
  const auto index = static_cast<std::size_t>(page_) * rows.size() + static_cast<std::size_t>(row);
  const auto& table = Controls::Table();
  if (row < 0 || index >= table.size() || !Controls::Rebindable(table[index].action)) return;
  awaited_ = table[index].action;
  armed_ = false;
  Show(waitingLabel, "Press a key or button for " + std::string(table[index].label) + " (Escape cancels)");
  if (waitingShade) waitingShade->SetActive(true);
}

void ControlsPage::ResetToDefaults() {
  // Ends any wait first, so the next key pressed is not bound on top of the defaults.
  StopWaiting();
  Controls::ResetToDefaults();
  platform::PlayerPrefs::Save();
  Say("Every control is back to its default");
  ShowPage();
}

int ControlsPage::pageCount() const {
  const std::size_t perPage = rows.empty() ? 1 : rows.size();
  // Rounds up so a partly filled last page counts: 17 actions at 8 a page give (17 + 7) / 8 = 3.
  return static_cast<int>((Controls::Table().size() + perPage - 1) / perPage);
}

void ControlsPage::Take(KeyCode key) {
  // Copied before `StopWaiting`, which resets `awaited_`.
  const Action action = awaited_;
  StopWaiting();
  if (key == KeyCode::Escape) {
    Say("Nothing changed");
    return;
  }
  std::string refused;
  if (!Controls::Rebind(action, 0, key, refused)) {
    Say(refused);
    return;
  }
  // Flushed at once, as every setting is, so a crash right after keeps the binding.
  platform::PlayerPrefs::Save();
  Say(std::string(Controls::RowOf(action).label) + " set to " + platform::KeyLabel(key));
  ShowPage();
}

void ControlsPage::StopWaiting() {
  // Count stands for no action and is what `waiting` tests; calling this with nothing awaited is
  // harmless.
  awaited_ = Action::Count;
  armed_ = false;
  if (waitingShade) waitingShade->SetActive(false);
}

void ControlsPage::ShowPage() {
  shownVersion_ = Controls::Version();
  const auto& table = Controls::Table();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowView& view = rows[i];
    const std::size_t index = static_cast<std::size_t>(page_) * rows.size() + i;
    const bool shown = index < table.size();
    // Rows past the table's end are hidden: with 17 actions and 8 rows, the third page shows just
    // its first row.
    if (view.button) view.button->gameObject().SetActive(shown);
    if (!shown) continue;
    const Action action = table[index].action;
    const bool fixed = !Controls::Rebindable(action);
    if (view.button) view.button->interactable = !fixed;
    Show(view.action, std::string(table[index].label));
    Show(view.keys, Controls::KeysText(action));
    Show(view.pad, Controls::PadText(action));
    for (const auto* text : {&view.action, &view.keys, &view.pad}) ShowFixed(*text, fixed);
  }
  Show(pageLabel, "Page " + std::to_string(page_ + 1) + "/" + std::to_string(pageCount()));
}

void ControlsPage::Say(const std::string& text) { Show(message, text); }

}  // namespace game

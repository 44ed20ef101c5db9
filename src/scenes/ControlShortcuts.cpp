/*
 * Turns bound actions into clicks on the buttons on screen, so a shortcut presses only what a
 * click could reach at that moment. ReadInput() first asks Playing() which mode applies: during
 * play the HUD actions find their buttons by name, and otherwise the back action picks a button of
 * the topmost dialog. Both work on a fresh Layout() of the canvases, where Reachable() drops
 * buttons that are disabled or covered.
 */
#include "scenes/ControlShortcuts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/GamePenals_controler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/input/Controls.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "scenes/GameControls.h"
#include "shell/ControlsPage.h"
#include "shell/LoadingGame_Manager.h"
#include "shell/SettingsPanel.h"

namespace scenes {
namespace {

using platform::Action;
using platform::Controls;
using Elements = std::vector<platform::UiLayout::Element>;

// An empty second name means there is no alternative. The second is tried only when the first
// cannot be reached.
struct HudShortcut {
  Action action;
  std::array<std::string_view, 2> buttons;  // the first of them a click could reach
};

constexpr std::array<HudShortcut, 6> kHudShortcuts{{
    {GameControls::kMeat, {"MeatButton", ""}},
    {GameControls::kTrap, {"TrapButton", ""}},
    {GameControls::kCamera, {"CameraControlButton", "ShootControlButton"}},
    {GameControls::kPlaceCamera, {"PlaceCameraButton", ""}},
    {GameControls::kLookThroughCamera, {"LookCamerasButton", ""}},
    {GameControls::kStopLooking, {"StopLookingButton", ""}},
}};

// The back key's buttons, best first within one dialog.
constexpr std::array<std::string_view, 7> kBackButtons{"BackButton", "CloseButton", "NoButton",  "OkButton",
                                                       "ResumeButton", "HomeButton", "ExitButton"};

// Tests the centre of the button: if something else is hit there, such as a dialog drawn on top,
// the result is null. A button covered only at its edge still counts.
platform::Button* Reachable(const Elements& elements, const platform::UiLayout::Element& element) {
  auto* button = element.object->GetComponent<platform::Button>();
  if (button == nullptr || !element.interactable || !button->IsInteractable()) return nullptr;
  return platform::UiLayout::ButtonAt(elements, element.rect.center()) == button ? button : nullptr;
}

platform::Button* ReachableNamed(const Elements& elements, std::string_view name) {
  // Keeps the table's empty second names from matching an object that has no name.
  if (name.empty()) return nullptr;
  // Runs from the last drawn to the first, so of several buttons with one name the topmost
  // reachable one wins.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (it->object->name() != name) continue;
    if (platform::Button* button = Reachable(elements, *it)) return button;
  }
  return nullptr;
}

// Lower is better: "BackButton" gives 0, "NoButton" 2 and "ExitButton" 6. Other names give -1.
int BackRank(std::string_view name) {
  const auto* found = std::find(kBackButtons.begin(), kBackButtons.end(), name);
  return found == kBackButtons.end() ? -1 : static_cast<int>(found - kBackButtons.begin());
}

// The topmost dialog's back button: the last drawn reachable one decides the dialog, rank within it.
platform::Button* BackButton(const Elements& elements) {
  const platform::Transform* dialog = nullptr;
  platform::Button* best = nullptr;
  // One past the worst rank, 7 against 6, so the first reachable button is accepted whatever its
  // rank.
  int bestRank = static_cast<int>(kBackButtons.size());
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const int rank = BackRank(it->object->name());
    if (rank < 0) continue;
    platform::Button* button = Reachable(elements, *it);
    if (button == nullptr) continue;
    const platform::Transform* parent = it->object->transform().parent();
    if (dialog == nullptr) dialog = parent;
    // Buttons belong to one dialog when they share a direct parent. With "NoButton" and
    // "CloseButton" side by side, the second wins by rank 1 against 2, while a "BackButton" under
    // another parent drawn earlier is passed over.
    if (parent != dialog || rank >= bestRank) continue;
    best = button;
    bestRank = rank;
  }
  return best;
}

bool Active(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

void Press(platform::Button* button) {
  if (button != nullptr) button->Click();
}

// The rectangles are compared only with each other, so the reference size serves and the window's
// real size is not needed.
Elements Layout() {
  return platform::UiLayout({platform::UiLayout::kReferenceWidth, platform::UiLayout::kReferenceHeight}).Collect();
}

}  // namespace

bool ControlShortcuts::Playing() {
  // The HUD notes itself when it wakes; a search of every loaded component each frame costs more than play does.
  const auto* hud = game::GamePenals_controler::instence;
  // The noted pointer may still be set while the HUD or its object is being torn down, so this
  // comes before anything else is asked of it.
  if (hud == nullptr || hud->IsBeingDestroyed() || hud->gameObject().IsBeingDestroyed()) return false;
  if (!hud->gameObject().activeInHierarchy()) return false;
  for (const auto* dialog : {&hud->pauseDialog, &hud->levelsStartDialog, &hud->gameOverDialog, &hud->levelCompleteDialog, &hud->loading}) {
    if (Active(*dialog)) return false;
  }
  return !game::SettingsPanel::AnyShown();
}

void ControlShortcuts::ReadInput() {
  // The callback may be unset, so it is tested before it is called.
  if (fullScreenAdShown_ && fullScreenAdShown_()) return;
  // The key pressed there is the player's new binding, not a shortcut.
  if (game::ControlsPage::AnyWaiting()) return;
  if (Playing()) {
    const bool anyPressed = Controls::Pressed(Action::Pause) ||
                            std::any_of(kHudShortcuts.begin(), kHudShortcuts.end(),
                                        [](const HudShortcut& shortcut) { return Controls::Pressed(shortcut.action); });
    // Most frames press nothing, and laying out every canvas is not free.
    if (!anyPressed) return;
    const Elements elements = Layout();
    if (Controls::Pressed(Action::Pause)) {
      Press(ReachableNamed(elements, "PauseButton"));
      // Pause ends the frame's work: `elements` was collected before the click and would not show
      // a dialog that the click opened.
      return;
    }
    // Shortcuts pressed in the same frame are handled in table order, all against the one layout
    // taken above.
    for (const HudShortcut& shortcut : kHudShortcuts) {
      if (!Controls::Pressed(shortcut.action)) continue;
      platform::Button* button = ReachableNamed(elements, shortcut.buttons[0]);
      Press(button != nullptr ? button : ReachableNamed(elements, shortcut.buttons[1]));
    }
    return;
  }
  if (!Controls::Pressed(Action::Back)) return;
  // Back does nothing while a loading manager exists. The search comes after the key test, so it
  // runs only on a press.
  if (platform::Object::FindObjectOfType<game::LoadingGame_Manager>() != nullptr) return;
  Press(BackButton(Layout()));
}

}  // namespace scenes

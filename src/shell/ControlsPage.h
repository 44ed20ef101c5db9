#pragma once
// The settings panel's key bindings: every action of the binding table with
// its keys and its controller button, a page of rows at a time. Clicking a
// row waits for the next key, mouse button or controller button and binds it
// to that action (a key takes the first key slot, a controller button the
// controller slot); a key another action of the same context has is refused
// with a message naming that action, and nothing changes. Escape while
// waiting cancels. Reset puts every binding back to its default. What is
// bound is stored and flushed at once, so it holds across a restart.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Action.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class ControlsPage : public platform::Behaviour {
 public:
  struct RowView {
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> action;  // "Fire"
    platform::Ref<platform::Text> keys;    // "left button"
    platform::Ref<platform::Text> pad;     // "pad right trigger"
  };
  std::vector<RowView> rows;  // one page's worth
  platform::Ref<platform::Text> pageLabel;  // "Page 1/3"
  platform::Ref<platform::Text> message;    // what the last choice did
  platform::Ref<platform::GameObject> waitingShade;  // covers the page while a key is awaited
  platform::Ref<platform::Text> waitingLabel;

  // Back to the first page, nothing awaited, no message.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Bound to the buttons.
  void PreviousPage();
  void NextPage();
  void Choose(int row);  // a row of the page shown
  void ResetToDefaults();

  bool waiting() const { return awaited_ != platform::Action::Count; }
  // Whether a shown page waits for a key, so no shortcut takes that key meanwhile.
  static bool AnyWaiting();

 private:
  int pageCount() const;
  void Take(platform::KeyCode key);
  void StopWaiting();
  void ShowPage();
  void Say(const std::string& text);

  int page_ = 0;
  platform::Action awaited_ = platform::Action::Count;
  bool armed_ = false;  // the click that chose the row is not the key chosen
  std::uint64_t shownVersion_ = 0;
};

}  // namespace game

#pragma once
// The binding table: every action the player has, with its keys, its game
// controller button and what it does. The input layer, the settings panel,
// the README's controls table and the tests all read this one table. The
// player's own bindings are kept in the preference store under keys of their
// own (the app's key prefix, then "controls."), letter and digit keys by their place
// on the keyboard ("KeyW"); a stored value that names no key is logged and the default
// is used. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Action.h"
#include "platform/input/KeyCode.h"

namespace platform {

class Controls {
 public:
  static constexpr std::size_t kKeySlots = 3;  // keyboard and mouse keys per action

  // Where an action applies: a key may serve two actions only when they never apply together.
  enum class Context { Play, Menus, Always };

  struct Binding {
    std::vector<KeyCode> keys;  // keyboard and mouse, at most kKeySlots
    KeyCode pad = KeyCode::None;
    bool operator==(const Binding&) const = default;
  };

  struct Row {
    Action action;
    std::string_view id;     // the stored key's suffix and the scripts' name
    std::string_view label;  // what the settings panel and the README show
    Context context;
    Binding defaults;
    std::string_view fixedKeys;  // for an action no key does (looking): what does it
    std::string_view fixedPad;
    std::string_view does;
  };

  // The table, one row per action, in the order players read it.
  static const std::vector<Row>& Table();
  // The game's own actions (Action::Game1 .. Game6), listed before Pause; their
  // texts are the game's literals. The app hands them over once, at start.
  static void UseGameRows(const std::vector<Row>& rows);
  static const Row& RowOf(Action action);
  static Action FromId(std::string_view id);  // Count when unknown
  static bool Rebindable(Action action);

  // What the player has bound now (the stored bindings over the defaults).
  static const Binding& Current(Action action);
  // This frame's state of any of the action's keys or its controller button.
  static bool Held(Action action);
  static bool Pressed(Action action);   // went down this frame
  static bool Released(Action action);  // went up this frame

  // Binds `key` in the action's slot (0 .. kKeySlots-1 for keys; a controller
  // button always goes to the pad slot) and stores it. Refused, with the reason
  // in `refused`, when another action of an overlapping context has the key.
  static bool Rebind(Action action, std::size_t slot, KeyCode key, std::string& refused);
  static void ResetToDefaults();
  // Moves with every rebinding, so a panel redraws only after a change.
  static std::uint64_t Version();
  // Forgets what was read from the store; the next query reads it again.
  static void Forget();

  // "W, Up" and "pad left stick up": the bound keys as a player reads them.
  static std::string KeysText(Action action);
  static std::string PadText(Action action);
  // The README's controls table, from the defaults.
  static std::string MarkdownTable();
};

}  // namespace platform

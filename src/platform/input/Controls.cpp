/*
 * Joins the table of actions with the bindings the player has stored, and answers from a cache.
 * Current goes through Fresh, which reads every row from PlayerPrefs again when the store or the
 * layout version differs or Forget was called. Held, Pressed and Released test the keys found
 * there against Input, after asking TouchActions. Rebind looks for clashes and then saves through
 * Store, which writes the preferences and the cache together. UseGameRows replaces the whole table
 * and drops the cache, so it belongs before the first use of a game action.
 */
#include "platform/input/Controls.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/input/TouchActions.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

using K = KeyCode;
using C = Controls::Context;

constexpr std::size_t kActions = static_cast<std::size_t>(Action::Count);

// The engine's own rows; the game's go in before Pause.
std::vector<Controls::Row> EngineRows() {
  // The fields are filled by position. Escape stands in two rows, Pause in Play and Back in Menus,
  // which Overlap allows because neither context is Always.
  return {
      {Action::MoveForward, "move_forward", "Move forward", C::Play, {{K::W, K::UpArrow}, K::PadMoveUp}, {}, {}, "walk forward"},
      {Action::MoveBack, "move_back", "Move back", C::Play, {{K::S, K::DownArrow}, K::PadMoveDown}, {}, {}, "walk back"},
      {Action::MoveLeft, "move_left", "Move left", C::Play, {{K::A, K::LeftArrow}, K::PadMoveLeft}, {}, {}, "step left"},
      {Action::MoveRight, "move_right", "Move right", C::Play, {{K::D, K::RightArrow}, K::PadMoveRight}, {}, {}, "step right"},
      {Action::Run, "run", "Run", C::Play, {{K::LeftShift}, K::PadLeftStick}, {}, {}, "run while held"},
      {Action::Look, "look", "Look", C::Play, {}, "mouse", "pad right stick", "turn and look up and down"},
      {Action::Fire, "fire", "Fire", C::Play, {{K::Mouse0}, K::PadRightTrigger}, {}, {}, "shoot while held"},
      {Action::Zoom, "zoom", "Zoom", C::Play, {{K::Mouse1}, K::PadLeftTrigger}, {}, {},
       "while held: a narrower view and slower look"},
      {Action::Reload, "reload", "Reload", C::Play, {{K::R}, K::PadX}, {}, {}, "refill the magazine"},
      {Action::NextWeapon, "next_weapon", "Next weapon", C::Play, {{K::Q, K::WheelDown}, K::PadY}, {}, {},
       "draw the next gun carried"},
      {Action::PreviousWeapon, "previous_weapon", "Previous weapon", C::Play, {{K::WheelUp}, K::None}, {}, {},
       "draw the previous gun carried"},
      {Action::Use, "use", "Use / pick up", C::Play, {{K::E}, K::PadRightShoulder}, {}, {}, "pick up what the crosshair is on"},
      {Action::Pause, "pause", "Pause", C::Play, {{K::P, K::Escape}, K::PadStart}, {}, {}, "the HUD's pause button"},
      {Action::Back, "back", "Back", C::Menus, {{K::Escape}, K::PadB}, {}, {},
       "close the top dialog, or the screen's back, close or home button"},
      {Action::FreeCursor, "free_cursor", "Free cursor", C::Always, {{K::LeftAlt}, K::None}, {}, {},
       "while held in play: the cursor is free to click the HUD"},
      {Action::Fullscreen, "fullscreen", "Fullscreen", C::Always, {{K::F11}, K::None}, {}, {}, "fullscreen on and off"},
  };
}

// The cache behind Current. `store` is only compared by address, and null marks the cache as
// stale; `bindings` is indexed by Action, so Action::Count must not be used as an index.
struct Loaded {
  const PreferenceStore* store = nullptr;
  std::uint64_t layout = 0;  // the keyboard layout's version the stored keys were read with
  std::array<Controls::Binding, kActions> bindings;
  std::uint64_t version = 0;
};

// Built on first use with the engine's rows alone. UseGameRows assigns a new vector here, so
// references taken earlier from Table or RowOf do not outlive that call.
std::vector<Controls::Row>& TableState() {
  static std::vector<Controls::Row> table = EngineRows();
  return table;
}

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

// For Run this gives the prefix followed by "controls.run", and StoredPadKey adds ".pad". The
// row's id is part of the key, so renaming an id leaves the player's stored binding unread. RowOf
// aborts for an action without a row.
std::string StoredKey(Action action) {
  return AppIdentity::Current().keyPrefix + "controls." + std::string(Controls::RowOf(action).id);
}
std::string StoredPadKey(Action action) { return StoredKey(action) + ".pad"; }

// Letter and digit keys are stored by their place ("KeyW", "Digit1"), other keys by
// their name, which no layout changes. Older versions stored every key by its
// name, and a letter or digit then meant the key printed with it: such a value
// is read through the player's layout, so it still means the key it meant.
constexpr std::string_view kLetterPlace = "Key";
constexpr std::string_view kDigitPlace = "Digit";

std::string StoredName(KeyCode key) {
  if (!KeyboardLayout::Varies(key)) return KeyName(key);
  // The digits follow the letters in KeyCode, so one comparison picks the prefix: W becomes "KeyW"
  // and Alpha1 becomes "Digit1".
  return std::string(key >= KeyCode::Alpha0 ? kDigitPlace : kLetterPlace) + KeyName(key);
}

KeyCode FromStoredName(const std::string& name) {
  for (const std::string_view prefix : {kLetterPlace, kDigitPlace}) {
    // The exact length, prefix plus one character, and the case-sensitive prefix tell a place name
    // from an ordinary key name.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const KeyCode place = KeyCodeFromName(name.substr(prefix.size()));
    const bool digit = place >= KeyCode::Alpha0;
    // The prefix must match the kind of key: "Digit1" gives Alpha1, while "Key1" finds a digit
    // under the letter prefix and gives None.
    return KeyboardLayout::Varies(place) && digit == (prefix == kDigitPlace) ? place : KeyCode::None;
  }
  const KeyCode named = KeyCodeFromName(name);
  if (!KeyboardLayout::Varies(named)) return named;
  // Only one-character names get this far, so name[0] is the whole name. When the layout has no
  // place for that character, the key of the same name is used.
  const KeyCode printed = KeyboardLayout::PlaceOf(name[0]);
  return printed != KeyCode::None ? printed : named;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    // Empty parts are dropped, so "W,,Up" gives two names and an empty text gives none.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// A stored value that names no key, or too many, keeps the default and says so once.
Controls::Binding ReadStored(const Controls::Row& row) {
  // Keys and pad button are checked apart, so a bad value in one leaves the other as stored.
  Controls::Binding binding = row.defaults;
  const std::string keysKey = StoredKey(row.action);
  if (PlayerPrefs::HasKey(keysKey)) {
    const std::string text = PlayerPrefs::GetString(keysKey);
    std::vector<KeyCode> keys;
    // One bad name rejects the whole list rather than leaving part of it. A controller button is
    // bad here too, since it belongs under the pad key. An empty list is valid and leaves the
    // action with no keys.
    bool valid = true;
    for (const std::string& name : Split(text)) {
      const KeyCode key = FromStoredName(name);
      valid = valid && key != KeyCode::None && !IsPadKey(key);
      keys.push_back(key);
    }
    if (valid && keys.size() <= Controls::kKeySlots) {
      binding.keys = keys;
    } else {
      Debug::LogError("Preference store: " + keysKey + " holds \"" + text + "\", which is not a list of up to 3 keys; " +
                      std::string(row.label) + " keeps its default keys");
    }
  }
  const std::string padKey = StoredPadKey(row.action);
  if (PlayerPrefs::HasKey(padKey)) {
    const std::string text = PlayerPrefs::GetString(padKey);
    const KeyCode pad = KeyCodeFromName(text);
    // KeyCodeFromName gives None both for "None" and for unknown text, so the text itself is
    // compared: "None" is what Store writes for an action without a button.
    if (IsPadKey(pad) || text == "None") {
      binding.pad = pad;
    } else {
      Debug::LogError("Preference store: " + padKey + " holds \"" + text + "\", which is no controller button; " +
                      std::string(row.label) + " keeps its default button");
    }
  }
  return binding;
}

Loaded& Fresh() {
  Loaded& state = State();
  const PreferenceStore* store = &PlayerPrefs::Store();
  // The layout version counts as well as the store, because a letter stored by its bare name can
  // mean another key under a new layout.
  if (state.store == store && state.layout == KeyboardLayout::Version()) return state;
  state.store = store;
  state.layout = KeyboardLayout::Version();
  for (const Controls::Row& row : Controls::Table()) state.bindings[static_cast<std::size_t>(row.action)] = ReadStored(row);
  // A reload counts as a change even when the bindings come out the same, so panels watching
  // Version redraw.
  ++state.version;
  return state;
}

void Store(Action action, const Controls::Binding& binding) {
  std::string keys;
  for (KeyCode key : binding.keys) {
    if (!keys.empty()) keys += ',';
    keys += StoredName(key);
  }
  PlayerPrefs::SetString(StoredKey(action), keys);
  PlayerPrefs::SetString(StoredPadKey(action), KeyName(binding.pad));
  // Fresh usually returns the cache as it was, without reading back the strings just written, so
  // the binding is put in by hand and the version moved here.
  Loaded& state = Fresh();
  state.bindings[static_cast<std::size_t>(action)] = binding;
  ++state.version;
}

// Play and Menus are the only pair that may share a key; Always clashes with everything.
bool Overlap(C a, C b) { return a == b || a == C::Always || b == C::Always; }

bool Has(const Controls::Binding& binding, KeyCode key) {
  return binding.pad == key || std::find(binding.keys.begin(), binding.keys.end(), key) != binding.keys.end();
}

template <typename Test>
bool AnyKey(Action action, Test test) {
  // An unbound pad is None, which Input reports as neither held, pressed nor released, so it needs
  // no check here.
  const Controls::Binding& binding = Controls::Current(action);
  return std::any_of(binding.keys.begin(), binding.keys.end(), test) || test(binding.pad);
}

// The README's table names letter and digit keys as a US keyboard prints them.
std::string UsLabel(KeyCode key) { return KeyboardLayout::Varies(key) ? KeyName(key) : KeyLabel(key); }

// The default label follows the player's layout; MarkdownTable passes UsLabel instead to get the
// same text on any keyboard.
std::string Joined(const std::vector<KeyCode>& keys, std::string (*label)(KeyCode) = KeyLabel) {
  std::string text;
  for (KeyCode key : keys) text += (text.empty() ? "" : ", ") + label(key);
  return text;
}

}  // namespace

const std::vector<Controls::Row>& Controls::Table() { return TableState(); }

void Controls::UseGameRows(const std::vector<Row>& rows) {
  std::vector<Row> table = EngineRows();
  // The game's rows are inserted at this iterator in the order given. Nothing may be added to
  // `table` before that insert, or the iterator becomes invalid.
  const auto pause = std::find_if(table.begin(), table.end(), [](const Row& row) { return row.action == Action::Pause; });
  for (const Row& row : rows) {
    if (row.action < Action::Game1 || row.action > Action::Game6) std::abort();  // the engine's actions are its own
  }
  table.insert(pause, rows.begin(), rows.end());
  TableState() = std::move(table);
  // The cached bindings were read for the old rows; the next query reads the new actions' stored
  // keys and defaults.
  Forget();
}

const Controls::Row& Controls::RowOf(Action action) {
  const auto& table = Table();
  const auto found = std::find_if(table.begin(), table.end(), [action](const Row& row) { return row.action == action; });
  if (found == table.end()) std::abort();  // every action has a row; a missing one is a build fault
  return *found;
}

Action Controls::FromId(std::string_view id) {
  for (const Row& row : Table()) {
    if (row.id == id) return row.action;
  }
  return Action::Count;
}

bool Controls::Rebindable(Action action) { return RowOf(action).fixedKeys.empty(); }

// The reference points into the cache, whose content changes on a rebind or reload, so copy the
// binding to keep it.
const Controls::Binding& Controls::Current(Action action) { return Fresh().bindings[static_cast<std::size_t>(action)]; }

bool Controls::Held(Action action) {
  return TouchActions::Held(action) || AnyKey(action, [](KeyCode key) { return Input::GetKey(key); });
}

bool Controls::Pressed(Action action) {
  return TouchActions::Pressed(action) || AnyKey(action, [](KeyCode key) { return Input::GetKeyDown(key); });
}

// Each key counts by itself: with W and Up both held, letting go of Up makes Released true while
// Held stays true.
bool Controls::Released(Action action) {
  return TouchActions::Released(action) || AnyKey(action, [](KeyCode key) { return Input::GetKeyUp(key); });
}

bool Controls::Rebind(Action action, std::size_t slot, KeyCode key, std::string& refused) {
  const Row& row = RowOf(action);
  // None has to be turned away before Has is asked, since Has would find it in any action whose
  // pad is None and report success.
  if (!Rebindable(action) || key == KeyCode::None || key == KeyCode::Count) {
    refused = std::string(row.label) + " cannot be bound to that";
    return false;
  }
  Binding binding = Current(action);
  // A key the action already has counts as success in whatever slot it sits; nothing is moved or
  // stored.
  if (Has(binding, key)) return true;
  for (const Row& other : Table()) {
    // Binding Mouse0 to Reload stops here with "left button is taken by Fire" under the default
    // keys, as both rows are Play.
    if (other.action == action || !Overlap(other.context, row.context) || !Has(Current(other.action), key)) continue;
    refused = KeyLabel(key) + " is taken by " + std::string(other.label);
    return false;
  }
  // Keys stay packed without gaps: with one key bound, slot 2 appends a second key. A slot past
  // the end of a full list replaces the last key, so the list never outgrows kKeySlots.
  if (IsPadKey(key)) {
    binding.pad = key;
  } else if (slot < binding.keys.size()) {
    binding.keys[slot] = key;
  } else if (binding.keys.size() < kKeySlots) {
    binding.keys.push_back(key);
  } else {
    binding.keys.back() = key;
  }
  Store(action, binding);
  return true;
}

void Controls::ResetToDefaults() {
  for (const Row& row : Table()) {
    PlayerPrefs::DeleteKey(StoredKey(row.action));
    PlayerPrefs::DeleteKey(StoredPadKey(row.action));
  }
  // The store is still the same object, so without Forget the call to Fresh would return the old
  // bindings.
  Forget();
  Fresh();
}

std::uint64_t Controls::Version() { return Fresh().version; }

void Controls::Forget() { State().store = nullptr; }

std::string Controls::KeysText(Action action) {
  const Row& row = RowOf(action);
  if (!row.fixedKeys.empty()) return std::string(row.fixedKeys);
  const std::string text = Joined(Current(action).keys);
  return text.empty() ? "none" : text;
}

std::string Controls::PadText(Action action) {
  const Row& row = RowOf(action);
  if (!row.fixedPad.empty()) return std::string(row.fixedPad);
  return Current(action).pad == KeyCode::None ? "none" : KeyLabel(Current(action).pad);
}

std::string Controls::MarkdownTable() {
  std::string table = "| action | keys and mouse | game controller | does |\n|---|---|---|---|\n";
  for (const Row& row : Table()) {
    // Built from the defaults, so the player's own bindings do not show. An action without keys
    // gets an empty cell, not the "none" of KeysText.
    const std::string keys = row.fixedKeys.empty() ? Joined(row.defaults.keys, UsLabel) : std::string(row.fixedKeys);
    const std::string pad = !row.fixedPad.empty() ? std::string(row.fixedPad)
                            : row.defaults.pad == KeyCode::None ? "" : KeyLabel(row.defaults.pad);
    table += "| " + std::string(row.label) + " | " + keys + " | " + pad + " | " + std::string(row.does) + " |\n";
  }
  return table;
}

}  // namespace platform

/*
 * Turns key codes into stored names and player-facing labels, and names back into codes. Letters
 * and digits are worked out from their position in the KeyCode enum, and the other keys are looked
 * up in kNamedKeys. Labels of letters and digits come from KeyboardLayout, while names stay the
 * same on every layout, which is what makes them fit for storing.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/input/KeyboardLayout.h"

namespace platform {
namespace {

// The casts to unsigned char matter: std::tolower is undefined for a negative char other than EOF.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// `name` is what KeyCodeFromName reads and stored bindings hold, so changing one makes older
// stored values unreadable; `label` is only shown and can change freely.
struct NamedKey {
  KeyCode key;
  std::string_view name;
  std::string_view label;
};

// Letters and digits are their own name and label; every other key is here.
constexpr std::array<NamedKey, 39> kNamedKeys{{
    {KeyCode::Escape, "Escape", "Escape"},
    {KeyCode::Return, "Return", "Return"},
    {KeyCode::Space, "Space", "Space"},
    {KeyCode::Tab, "Tab", "Tab"},
    {KeyCode::LeftShift, "LeftShift", "Left Shift"},
    {KeyCode::LeftControl, "LeftControl", "Left Ctrl"},
    {KeyCode::LeftAlt, "LeftAlt", "Left Alt"},
    {KeyCode::UpArrow, "Up", "Up"},
    {KeyCode::DownArrow, "Down", "Down"},
    {KeyCode::LeftArrow, "Left", "Left"},
    {KeyCode::RightArrow, "Right", "Right"},
    {KeyCode::F11, "F11", "F11"},
    {KeyCode::Mouse0, "Mouse0", "left button"},
    {KeyCode::Mouse1, "Mouse1", "right button"},
    {KeyCode::Mouse2, "Mouse2", "middle button"},
    {KeyCode::WheelUp, "WheelUp", "wheel up"},
    {KeyCode::WheelDown, "WheelDown", "wheel down"},
    {KeyCode::PadA, "PadA", "pad A"},
    {KeyCode::PadB, "PadB", "pad B"},
    {KeyCode::PadX, "PadX", "pad X"},
    {KeyCode::PadY, "PadY", "pad Y"},
    {KeyCode::PadBack, "PadBack", "pad Back"},
    {KeyCode::PadStart, "PadStart", "pad Start"},
    {KeyCode::PadLeftShoulder, "PadLB", "pad left shoulder"},
    {KeyCode::PadRightShoulder, "PadRB", "pad right shoulder"},
    {KeyCode::PadLeftTrigger, "PadLT", "pad left trigger"},
    {KeyCode::PadRightTrigger, "PadRT", "pad right trigger"},
    {KeyCode::PadLeftStick, "PadLS", "pad left stick press"},
    {KeyCode::PadRightStick, "PadRS", "pad right stick press"},
    {KeyCode::PadDpadUp, "PadUp", "pad d-pad up"},
    {KeyCode::PadDpadDown, "PadDown", "pad d-pad down"},
    {KeyCode::PadDpadLeft, "PadLeft", "pad d-pad left"},
    {KeyCode::PadDpadRight, "PadRight", "pad d-pad right"},
    {KeyCode::PadMoveUp, "PadMoveUp", "pad left stick up"},
    {KeyCode::PadMoveDown, "PadMoveDown", "pad left stick down"},
    {KeyCode::PadMoveLeft, "PadMoveLeft", "pad left stick left"},
    {KeyCode::PadMoveRight, "PadMoveRight", "pad left stick right"},
    {KeyCode::Escape, "Back", "Escape"},  // the phone's back key, for scripts
    {KeyCode::None, "None", "none"},
}};

// The first match wins, so Escape is written as "Escape" although "Back" is also read as that key.
// Its main entry has to stay ahead of the alias.
const NamedKey* Find(KeyCode key) {
  const auto* found = std::find_if(kNamedKeys.begin(), kNamedKeys.end(), [key](const NamedKey& named) { return named.key == key; });
  return found == kNamedKeys.end() ? nullptr : found;
}

// The letter or digit a key stands for, or 0.
char Character(KeyCode key) {
  const int code = static_cast<int>(key);
  // Relies on A to Z and Alpha0 to Alpha9 being unbroken runs in the enum.
  if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z)) {
    return static_cast<char>('A' + (code - static_cast<int>(KeyCode::A)));
  }
  if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9)) {
    return static_cast<char>('0' + (code - static_cast<int>(KeyCode::Alpha0)));
  }
  return 0;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.key != KeyCode::None && SameText(name, named.name)) return named.key;
  }
  // A single letter or digit in either case: 'w' becomes 'W', which is 22 places after A and so
  // gives KeyCode::W.
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  return KeyCode::None;
}

std::string KeyName(KeyCode key) {
  if (const char c = Character(key); c != 0) return std::string(1, c);
  const NamedKey* named = Find(key);
  // Count, which has no entry, comes out as "None", just as None itself does.
  return named == nullptr ? "None" : std::string(named->name);
}

std::string KeyLabel(KeyCode key) {
  // Asked first because letters and digits have no entry in kNamedKeys and would otherwise come
  // out as "none".
  if (KeyboardLayout::Varies(key)) return KeyboardLayout::LabelAt(key);
  const NamedKey* named = Find(key);
  return named == nullptr ? "none" : std::string(named->label);
}

bool IsPadKey(KeyCode key) {
  // Everything from PadA up to Count is a controller key, so a new keyboard or mouse key must go
  // before PadA in the enum.
  return static_cast<int>(key) >= static_cast<int>(KeyCode::PadA) && static_cast<int>(key) < static_cast<int>(KeyCode::Count);
}

}  // namespace platform

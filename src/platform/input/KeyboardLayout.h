#pragma once
// What the letter and digit keys say on the player's keyboard. The game binds
// keys by their place (KeyCode::W is the key where W sits on a US keyboard,
// whatever it says), so W, A, S and D walk from the same four keys on any
// layout; this table gives each place the label the layout prints on it, for
// the Controls page, and the place of a label, for bindings older versions
// stored by label. The window's input fills it from the system's keymap; until
// then, and headless, it is the US layout. Main thread only.

#include <cstdint>
#include <string>

#include "platform/input/KeyCode.h"

namespace platform {

class KeyboardLayout {
 public:
  // Whether `key` is a letter or digit key, the keys whose labels differ between layouts.
  static bool Varies(KeyCode key);
  // Gives the key at `place` its layout's `label`; an empty label leaves the US one.
  static void Label(KeyCode place, std::string label);
  // Back to the US layout.
  static void UseDefault();

  // The label at `place` ("Z" where an AZERTY keyboard has it); empty for other keys.
  static std::string LabelAt(KeyCode place);
  // The place of the letter or digit key labelled `label` ('Z' on AZERTY: W's place);
  // None when no key of the layout says it.
  static KeyCode PlaceOf(char label);
  // Moves whenever a label changes, so what was read by label can be read again.
  static std::uint64_t Version();
};

}  // namespace platform

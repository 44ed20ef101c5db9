#pragma once
// Keys the game and the script console know: the keyboard's, the mouse's
// buttons and wheel, and a game controller's buttons, triggers and left-stick
// directions, so one binding table can name any of them. Escape is the back key.
// A letter or digit key is named by its place: W is the key where a US keyboard
// has W, whatever the player's layout prints on it (KeyboardLayout).

#include <string>
#include <string_view>

namespace platform {

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Tab,
  LeftShift,
  LeftControl,
  LeftAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F11,
  Mouse0,  // left button
  Mouse1,  // right button
  Mouse2,  // middle button
  WheelUp,    // one notch: down and up within a frame
  WheelDown,
  PadA, PadB, PadX, PadY,
  PadBack, PadStart,
  PadLeftShoulder, PadRightShoulder,
  PadLeftTrigger, PadRightTrigger,
  PadLeftStick, PadRightStick,  // the sticks pressed in
  PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
  PadMoveUp, PadMoveDown, PadMoveLeft, PadMoveRight,  // the left stick tilted
  Count,
};

// "Escape", "W", "1", "Mouse0", "PadA"... (case-insensitive); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
// The name KeyCodeFromName reads back; stored bindings and scripts use it.
std::string KeyName(KeyCode key);
// What a player reads: "Left Shift", "right button", "pad A"; a letter or digit
// key says what the player's layout prints on it ("Z" at W's place on AZERTY).
std::string KeyLabel(KeyCode key);
bool IsPadKey(KeyCode key);

}  // namespace platform

#pragma once
// Keys the game and the script console know. Escape is the back key.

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
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F11,
  Mouse0,  // left button
  Mouse1,  // right button
  Count,
};

// "Escape", "W", "1", "Mouse0"... (case-insensitive); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace platform

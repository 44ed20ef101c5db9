#pragma once
// What the player can do with a key, a button or a stick. The binding table
// (Controls) says which keys and which controller button do each.

namespace platform {

enum class Action {
  MoveForward,
  MoveBack,
  MoveLeft,
  MoveRight,
  Run,
  Look,
  Fire,
  Zoom,
  Reload,
  NextWeapon,
  PreviousWeapon,
  Use,
  Meat,
  Trap,
  Camera,
  PlaceCamera,
  LookThroughCamera,
  StopLooking,
  Pause,
  Back,
  FreeCursor,
  Fullscreen,
  Count,
};

}  // namespace platform

#pragma once
// What the player can do with a key, a button or a stick. The binding table
// (Controls) says which keys and which controller button do each. The engine
// names the actions its own parts read; Game1 .. Game6 are the game's, named
// and bound by the rows it hands the table.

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
  Game1,
  Game2,
  Game3,
  Game4,
  Game5,
  Game6,
  Pause,
  Back,
  FreeCursor,
  Fullscreen,
  Count,
};

}  // namespace platform

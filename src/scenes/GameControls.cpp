/*
 * Builds the six tool-button rows afresh on each call, tying an action to its text id, label,
 * keyboard key and controller button.
 */
#include "scenes/GameControls.h"

namespace scenes {

std::vector<platform::Controls::Row> GameControls::Rows() {
  using K = platform::KeyCode;
  // Shared by all six rows, so they belong to one context.
  constexpr auto kPlay = platform::Controls::Context::Play;
  // Values reach Row by position, so their order must follow Row's own.
  return {
      {kMeat, "meat", "Meat", kPlay, {{K::Alpha1}, K::PadDpadLeft}, {}, {}, "the HUD's Meat button: drop meat bait"},
      {kTrap, "trap", "Trap", kPlay, {{K::Alpha2}, K::PadDpadUp}, {}, {}, "the HUD's Trap button: set a trap"},
      {kCamera, "camera", "Camera", kPlay, {{K::Alpha3}, K::PadDpadRight}, {}, {},
       "the HUD's Camera button, and its Shoot button back"},
      {kPlaceCamera, "place_camera", "Place camera", kPlay, {{K::F}, K::PadDpadDown}, {}, {},
       "the HUD's Place button: set a camera on the marker"},
      {kLookThroughCamera, "look_through_camera", "Look through camera", kPlay, {{K::C}, K::PadLeftShoulder}, {}, {},
       "the HUD's Look button: view from the placed cameras"},
      {kStopLooking, "stop_looking", "Stop looking", kPlay, {{K::X}, K::PadBack}, {}, {},
       "the HUD's Stop button: back to the player's view"},
  };
}

}  // namespace scenes

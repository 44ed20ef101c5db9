#pragma once
// The game scene opened on a level, with physics, as the loading screen leaves
// it: the smallest rig for tests of the HUD, the tools and the shortcut keys.

#include <optional>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "support/TestEngine.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace testsupport {

struct GameSceneRig {
  TestEngine t;
  platform::PhysicsWorld physics;

  // `gun`: the selected gun to store first; none keeps what the store has.
  // `owned`: the guns stored as bought first.
  explicit GameSceneRig(int level = 0, std::optional<int> gun = std::nullopt, const std::vector<int>& owned = {});
  ~GameSceneRig();
  GameSceneRig(const GameSceneRig&) = delete;
  GameSceneRig& operator=(const GameSceneRig&) = delete;

  platform::GameObject* At(const char* path) const;
};

}  // namespace testsupport

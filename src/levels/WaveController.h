#pragma once
// Sits on a wave's root. While the root is active it now and then sends one of
// the wave's monsters, picked at random, to hunt the player; it also supplies
// the hide step (stop hunting, calm down, ignore the player for 5 seconds)
// used when a character is hurt, when a monster hurts the player and when the
// player hides. The newest controller (`waveController`) runs the un-hide waits.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class NpcAgent;
class PlayerController;
}  // namespace platform

namespace game {

class WaveController : public platform::Behaviour {
 public:
  static constexpr float kHideSeconds = 5.0F;

  std::vector<platform::Ref<platform::NpcAgent>> enemy;
  platform::Ref<platform::PlayerController> player;
  glm::vec2 timeInterval{10.0F, 30.0F};

  // The controller created last.
  static inline WaveController* waveController = nullptr;

  // Hiding: one agent, or every active agent of the newest wave.
  static void HideFromPlayer(platform::NpcAgent& agent);
  static void HideFromPlayer();
  // Starts the 5-second un-hide wait for `ai` on this controller.
  void UnHideEnemy(platform::NpcAgent& ai);

  // Removes a dead monster's agent from the list.
  void Remove(const platform::NpcAgent& agent);

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine HuntOrders();
  static platform::Routine UnHide(platform::Ref<platform::NpcAgent> ai);
};

}  // namespace game

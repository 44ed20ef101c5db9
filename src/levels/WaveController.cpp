/*
 * Alternates a wave's monsters between hunting and ignoring the player. HuntOrders runs from Start
 * as a coroutine that waits a random time and then clears one agent's hide flag and sets its hunt
 * flag. Hiding does the reverse and hands the agent to the current controller, whose UnHide
 * coroutine clears the hide flag later. The hunt flag is not restored then; that is left to a
 * later hunt order.
 */
#include "levels/WaveController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"

namespace game {

void WaveController::HideFromPlayer(platform::NpcAgent& agent) {
  agent.hideFromPlayer = true;
  agent.huntPlayer = false;
  agent.attackFinished = true;
  agent.ReInitialise();
  agent.Spawn();
  if (waveController != nullptr) waveController->UnHideEnemy(agent);
}

void WaveController::HideFromPlayer() {
  if (waveController == nullptr) return;
  // A copy: hiding must not be disturbed by the list changing under it.
  const std::vector<platform::Ref<platform::NpcAgent>> agents = waveController->enemy;
  for (const auto& agent : agents) {
    if (!agent || !agent->gameObject().activeInHierarchy()) continue;
    HideFromPlayer(*agent);
  }
}

void WaveController::UnHideEnemy(platform::NpcAgent& ai) { StartRoutine(UnHide(&ai)); }

void WaveController::Remove(const platform::NpcAgent& agent) {
  std::erase_if(enemy, [&agent](const platform::Ref<platform::NpcAgent>& each) { return each.get() == &agent; });
}

void WaveController::Awake() { waveController = this; }

void WaveController::Start() { StartRoutine(HuntOrders()); }

void WaveController::OnDestroy() {
  // A newer controller may already have replaced this one, and its registration must survive.
  if (waveController == this) waveController = nullptr;
}

platform::Routine WaveController::HuntOrders() {
  while (!enemy.empty()) {
    co_await platform::WaitSeconds{platform::Random::Range(timeInterval.x, timeInterval.y)};
    // The last agent can be removed during the wait, and an empty list has no element to pick.
    if (enemy.empty()) co_return;
    const int index = platform::Random::Range(0, static_cast<int>(enemy.size()));
    platform::Ref<platform::NpcAgent> picked = enemy[static_cast<std::size_t>(index)];
    // A missing player counts as visible, so hunt orders still go out.
    const bool playerVisible = !player || !player->invisible;
    if (playerVisible && picked) {
      picked->hideFromPlayer = false;
      picked->huntPlayer = true;
    }
  }
}

// The reference is tested again after the wait because the agent may be gone by then.
platform::Routine WaveController::UnHide(platform::Ref<platform::NpcAgent> ai) {
  co_await platform::WaitSeconds{kHideSeconds};
  if (ai) ai->hideFromPlayer = false;
}

}  // namespace game

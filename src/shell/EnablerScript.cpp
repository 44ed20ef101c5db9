/*
 * Calls the stored actions one after another in list order, skipping empty `std::function`
 * entries, since calling one would throw.
 */
#include "shell/EnablerScript.h"

namespace game {

void EnablerScript::OnEnable() { Run(onEnable); }

void EnablerScript::OnDisable() { Run(onDisable); }

void EnablerScript::Run(const std::vector<std::function<void()>>& actions) {
  for (const auto& action : actions) {
    if (action) action();
  }
}

}  // namespace game

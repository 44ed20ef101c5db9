#pragma once
// Runs one list of actions when its object is shown and another when it is hidden.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

class EnablerScript : public platform::Behaviour {
 public:
  std::vector<std::function<void()>> onEnable;
  std::vector<std::function<void()>> onDisable;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Run(const std::vector<std::function<void()>>& actions);
};

}  // namespace game

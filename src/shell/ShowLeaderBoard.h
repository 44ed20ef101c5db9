#pragma once
// A leaderboard button kept for the scene data; it does nothing.

#include "platform/core/Behaviour.h"

namespace game {

class ShowLeaderBoard : public platform::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnClick();
};

}  // namespace game

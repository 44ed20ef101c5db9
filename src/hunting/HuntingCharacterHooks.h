#pragma once
// What the hunting tools do to a character: a trap ("trap"-tagged trigger)
// slows, hurts and holds it ("VorlakTrapped"), is used up, and lets go after
// the agent's resetTime unless it killed.

#include "platform/kit/NpcAgentHooks.h"

namespace game {

class HuntingCharacterHooks : public platform::NpcAgentHooks {
 public:
  void OnTriggerEnter(platform::NpcAgent& agent, platform::Collider& other) override;

 private:
  static void Trapped(platform::NpcAgent& agent, platform::Collider& trap);
};

}  // namespace game

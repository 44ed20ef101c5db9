#pragma once
// On the meat template: monsters that smell the meat (within `smellRadius`,
// not busy hunting the player) walk to it, feed for `feedSeconds`, then go
// back to their own business. Each monster feeds once per piece.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class NpcAgent;
}  // namespace platform

namespace game {

class MeatBait : public platform::Behaviour {
 public:
  float smellRadius = 25.0F;
  float feedDistance = 1.5F;
  float feedSeconds = 4.0F;

  // Whether `agent` is eating here now.
  bool IsFeeding(const platform::NpcAgent& agent) const;
  // Whether `agent` already ate its fill here.
  bool HasFed(const platform::NpcAgent& agent) const;

  void Update() override;

 private:
  struct Diner {
    platform::Ref<platform::NpcAgent> agent;
    float eaten = 0.0F;
    bool done = false;
  };

  Diner* Find(const platform::NpcAgent& agent);
  const Diner* Find(const platform::NpcAgent& agent) const;
  void Draw(platform::NpcAgent& agent, float deltaTime);

  std::vector<Diner> diners_;
};

}  // namespace game

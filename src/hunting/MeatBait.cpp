/*
 * Steers each eligible agent in the scene once per frame and keeps a record for every one that has
 * come near enough. Update filters the agents, and Draw takes a record from noticing through
 * walking and eating to done. IsFeeding and HasFed read the same records.
 */
#include "hunting/MeatBait.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"

namespace game {

bool MeatBait::IsFeeding(const platform::NpcAgent& agent) const {
  const Diner* diner = Find(agent);
  return diner != nullptr && !diner->done && diner->eaten > 0.0F;
}

bool MeatBait::HasFed(const platform::NpcAgent& agent) const {
  const Diner* diner = Find(agent);
  return diner != nullptr && diner->done;
}

MeatBait::Diner* MeatBait::Find(const platform::NpcAgent& agent) {
  for (Diner& diner : diners_) {
    if (diner.agent.get() == &agent) return &diner;
  }
  return nullptr;
}

const MeatBait::Diner* MeatBait::Find(const platform::NpcAgent& agent) const {
  for (const Diner& diner : diners_) {
    if (diner.agent.get() == &agent) return &diner;
  }
  return nullptr;
}

void MeatBait::Update() {
  const float dt = platform::Time::deltaTime();
  // A frame in which no time passes neither steers anyone nor adds to a meal.
  if (dt <= 0.0F) return;
  for (platform::NpcAgent* agent : platform::Object::FindObjectsOfType<platform::NpcAgent>()) {
    // Friendlies do not eat bait; a monster on the player's trail ignores it.
    if (!agent->canAttack || !agent->enabled() || agent->huntPlayer) continue;
    if (const platform::CharacterHealth* health = agent->health(); health != nullptr && health->dead()) continue;
    Draw(*agent, dt);
  }
}

void MeatBait::Draw(platform::NpcAgent& agent, float deltaTime) {
  const glm::vec3 meat = transform().position();
  const glm::vec3 here = agent.transform().position();
  // Measured on the ground plane, so a height difference does not count.
  const float distance = glm::length(glm::vec2(meat.x - here.x, meat.z - here.z));
  Diner* diner = Find(agent);
  if (diner == nullptr) {
    // The smell radius matters only until a record exists; after that the agent is drawn from any
    // distance.
    if (distance > smellRadius) return;
    // Growing the vector may move the records, so a pointer from Find must not be kept across this
    // call.
    diners_.push_back(Diner{&agent});
    diner = &diners_.back();
  }
  if (diner->done) return;
  platform::NavigationAgent* nav = agent.navigation();
  if (distance > feedDistance) {
    if (nav == nullptr) return;
    nav->speed = agent.isInjured ? agent.injuredSpeed : agent.walkSpeed;
    nav->SetDestination(meat);
    return;
  }
  if (nav != nullptr) nav->Stop();
  // Time adds up across interruptions: with feedSeconds at 4, an agent that left after 3 seconds
  // needs only 1 more.
  diner->eaten += deltaTime;
  if (diner->eaten >= feedSeconds) diner->done = true;
}

}  // namespace game

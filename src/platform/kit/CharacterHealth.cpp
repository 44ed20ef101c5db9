/*
 * Turns damage into lost hit points and, once none are left, into a death. ApplyDamage lowers the
 * points, plays a sound and tells the hooks before it checks for death, so a hook can still change
 * the outcome. Die switches off the agent and navigation and tips the body over; Revive refills
 * the points, resets the rotation and switches both back on.
 */
#include "platform/kit/CharacterHealth.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/kit/Animator.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

template <typename Call>
void CharacterHealth::Tell(Call call) {
  // A hook may install another; those added meanwhile hear from the next moment on.
  const std::size_t count = hooks_.size();
  // An index stays valid when an added hook makes the vector reallocate; an iterator would not.
  for (std::size_t i = 0; i < count; ++i) call(*hooks_[i]);
}

void CharacterHealth::SetHooks(std::unique_ptr<CharacterHealthHooks> hooks) {
  // A null argument is skipped by AddHooks, so passing null just removes the installed hooks.
  hooks_.clear();
  AddHooks(std::move(hooks));
}

void CharacterHealth::AddHooks(std::unique_ptr<CharacterHealthHooks> hooks) {
  if (hooks) hooks_.push_back(std::move(hooks));
}

void CharacterHealth::ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& /*attackerPos*/,
                                  Transform* /*attacker*/, bool /*isPlayer*/, bool /*isExplosion*/,
                                  Rigidbody* hitBody, float bodyForce) {
  // A dead body takes no more damage, so each death is reported once.
  if (dead()) return;
  hitPoints -= damage;
  // The sound is chosen before the hooks run: a hook that restores hit points averts the death but
  // not its sound.
  Play(dead() ? deathSound : hurtSound);
  Tell([this](CharacterHealthHooks& hooks) { hooks.AfterDamage(*this); });
  if (dead()) Die(attackDir, hitBody, bodyForce);
}

void CharacterHealth::Play(const std::shared_ptr<const AudioClip>& clip) const {
  const glm::vec3 chest = transform().position() + glm::vec3(0.0F, 1.2F, 0.0F);
  AudioSource::PlayClipAtPoint(clip, chest, 0.9F, 1.0F, 1.0F, 2.0F, 80.0F);
}

void CharacterHealth::Revive() {
  hitPoints = maximumHitPoints;
  // The identity rotation drops the fall and the old heading alike.
  gameObject().transform().SetRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  if (NpcAgent* npc = agent()) npc->SetEnabled(true);
  if (auto* navigation = GetComponent<NavigationAgent>()) navigation->SetEnabled(true);
}

NpcAgent* CharacterHealth::agent() const { return GetComponent<NpcAgent>(); }

void CharacterHealth::OnEnable() {
  Tell([this](CharacterHealthHooks& hooks) { hooks.OnBecameActive(*this); });
}

void CharacterHealth::Update() {
  Tell([this](CharacterHealthHooks& hooks) { hooks.EveryFrame(*this); });
}

void CharacterHealth::Die(const glm::vec3& attackDir, Rigidbody* hitBody, float bodyForce) {
  ++deathCount_;
  if (NpcAgent* npc = agent()) npc->SetEnabled(false);
  if (auto* navigation = GetComponent<NavigationAgent>()) navigation->SetEnabled(false);
  if (auto* animator = GetComponent<Animator>()) animator->SetInteger("AnimState", static_cast<int>(NpcAnim::Dead));
  // The body falls over away from the shot and stays where it fell.
  glm::vec3 away(attackDir.x, 0.0F, attackDir.z);
  // A vertical or zero attack direction leaves nothing to normalize, so the body falls the way it
  // faces.
  if (glm::length(away) < 1e-4F) away = transform().forward();
  away = glm::normalize(glm::vec3(away.x, 0.0F, away.z));
  // Up cross away gives the hinge: for away (0, 0, 1) it is (1, 0, 0), and 90 degrees about that
  // carries up onto away.
  const glm::vec3 axis = glm::cross(glm::vec3(0.0F, 1.0F, 0.0F), away);
  const glm::quat fall = glm::angleAxis(glm::radians(90.0F), glm::length(axis) > 1e-4F ? glm::normalize(axis)
                                                                                       : transform().right());
  // Multiplying from the left turns the body about the world axis, whatever its heading.
  transform().SetRotation(fall * transform().rotation());
  if (hitBody != nullptr && !hitBody->isKinematic) hitBody->AddImpulse(away * bodyForce);
  // Living characters now bump into the body where it lies.
  if (auto* body = GetComponent<Rigidbody>()) body->detectKinematicContacts = true;
}

}  // namespace platform

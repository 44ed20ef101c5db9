#include "hunting/HuntingCharacterHooks.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/physics/Collider.h"

namespace game {

void HuntingCharacterHooks::OnTriggerEnter(platform::NpcAgent& agent, platform::Collider& other) {
  // Several body parts touch one trap in the same step; only the first springs it.
  if (other.gameObject().CompareTag("trap") && !other.gameObject().IsBeingDestroyed()) Trapped(agent, other);
}

void HuntingCharacterHooks::Trapped(platform::NpcAgent& agent, platform::Collider& trap) {
  platform::Debug::Log("VorlakTrapped");
  if (platform::NavigationAgent* nav = agent.navigation()) nav->speed = agent.injuredSpeed;
  agent.speedAmt = agent.injuredSpeed;
  agent.stepInterval = agent.walkStepTime * 0.5F;
  if (!agent.isInjured) {
    if (platform::Animator* anim = agent.animator()) {
      anim->SetInteger("AnimState", static_cast<int>(platform::NpcAnim::Trapped));
    }
  }
  agent.isInjured = true;
  agent.CancelInvoke("ResetMe");
  platform::Transform& trapTransform = trap.transform();
  const glm::vec3 position = trapTransform.position();
  platform::GameObject& trapObject = trap.gameObject();
  // The trap snaps shut with its own sound.
  if (auto* snap = trapObject.GetComponent<platform::AudioSource>()) snap->Play();
  platform::CharacterHealth* receiver = agent.health();
  if (receiver != nullptr) {
    receiver->ApplyDamage(10.0F, -agent.transform().forward(), position, &trapTransform, false, false, nullptr, 0.0F);
  }
  // The trap is used up.
  platform::Object::Destroy(&trapObject);
  // A character the trap killed stays down instead of getting up to walk.
  if (receiver != nullptr && receiver->dead()) return;
  agent.Invoke("ResetMe", agent.resetTime, [&agent] { agent.ResetMe(); });
}

}  // namespace game

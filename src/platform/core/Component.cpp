/*
 * Passes a component's timers, routines and enabled changes on to the current engine, with the
 * component itself as their owner. The base callbacks clear a flag when they run, which is how the
 * engine learns that there is no override to call.
 */
#include "platform/core/Component.h"

#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

// An override that calls this base method also clears the flag, and the engine then drops the
// component from its update list.
void Component::Update() { hasUpdate_ = false; }

void Component::LateUpdate() { hasLateUpdate_ = false; }

void Component::StopListening(PhysicsEvent event) {
  physicsListeners_ = static_cast<unsigned char>(physicsListeners_ & ~static_cast<unsigned>(event));
  if (gameObject_ != nullptr) gameObject_->RecountPhysicsListeners();
}

void Component::OnTriggerEnter(Collider& /*other*/) { StopListening(kTriggerEnter); }
void Component::OnTriggerStay(Collider& /*other*/) { StopListening(kTriggerStay); }
void Component::OnTriggerExit(Collider& /*other*/) { StopListening(kTriggerExit); }
void Component::OnCollisionEnter(const Collision& /*collision*/) { StopListening(kCollisionEnter); }

void Component::SetEnabledFlag(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the engine is told, because OnEnabledChanged reads it to choose between waking
  // and disabling.
  enabled_ = enabled;
  if (gameObject_ != nullptr) Engine::Current().OnEnabledChanged(*this);
}

void Component::Invoke(std::string_view timerName, float seconds, std::function<void()> action) {
  Engine& engine = Engine::Current();
  // The due time is absolute on the scaled clock: 2 seconds asked for at time 10 is due at 12, and
  // a time scale of 0 holds it back.
  engine.timers().Add(this, LifeToken(), std::string(timerName), engine.clock().time + seconds, 0.0,
                      std::move(action));
}

void Component::InvokeRepeating(std::string_view timerName, float delay, float interval,
                                std::function<void()> action) {
  Engine& engine = Engine::Current();
  // A zero interval would fire every frame forever; keep it to one frame's worth at least.
  const double every = interval > 0.0F ? interval : 1e-6;
  engine.timers().Add(this, LifeToken(), std::string(timerName), engine.clock().time + delay, every,
                      std::move(action));
}

void Component::CancelInvoke(std::string_view timerName) { Engine::Current().timers().Cancel(this, timerName); }

void Component::CancelInvoke() { Engine::Current().timers().CancelAll(this); }

bool Component::IsInvoking(std::string_view timerName) const {
  return Engine::Current().timers().IsPending(this, timerName);
}

RoutineId Component::StartRoutine(Routine routine) {
  // Needs an attached component, since gameObject_ is not checked for null. A disabled component
  // on an active object passes; a refusal returns 0.
  if (!gameObject_->activeInHierarchy() || destroyPending_) {
    Debug::LogWarning("Routine couldn't be started because " + name() + " is inactive or being destroyed");
    return 0;
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace platform

#pragma once
// Base of every game component. The engine calls its lifecycle methods in the
// order the engine contract gives (Awake, OnEnable, Start, Update, LateUpdate,
// OnDisable, OnDestroy) and its physics callbacks. A component also owns its
// named timers and routines: both end when the component is destroyed, and
// routines also end when its object is deactivated.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Collider;
class Engine;
class GameObject;
class Transform;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  // True while enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool IsBeingDestroyed() const { return destroyPending_; }

  // Lifecycle, called by the engine. A component that does not override
  // Update or LateUpdate costs nothing per frame.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics events, delivered to the components on the collider's object (and
  // its body's object). Like Update, a handler that is not overridden is called
  // at most once; the world skips it after that, and skips pairs nobody hears.
  virtual void OnTriggerEnter(Collider& other);
  virtual void OnTriggerStay(Collider& other);
  virtual void OnTriggerExit(Collider& other);
  virtual void OnCollisionEnter(const Collision& collision);

  enum PhysicsEvent : unsigned char {
    kTriggerEnter = 1U << 0U,
    kTriggerStay = 1U << 1U,
    kTriggerExit = 1U << 2U,
    kCollisionEnter = 1U << 3U,
  };
  // False once the base handler for `event` has run.
  bool ListensFor(PhysicsEvent event) const { return (physicsListeners_ & event) != 0; }

  // Named timers in game time; a new Invoke under a pending name adds another.
  void Invoke(std::string_view timerName, float seconds, std::function<void()> action);
  void InvokeRepeating(std::string_view timerName, float delay, float interval, std::function<void()> action);
  void CancelInvoke(std::string_view timerName);
  void CancelInvoke();
  bool IsInvoking(std::string_view timerName) const;

  // Routines: run at once up to their first wait, then resumed by the engine.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Components on the same object.
  template <typename T>
  T* GetComponent() const;

 protected:
  // Behaviour exposes the enabled flag; plain components are always enabled.
  bool enabledFlag() const { return enabled_; }
  void SetEnabledFlag(bool enabled);

 private:
  friend class Engine;
  friend class GameObject;

  void StopListening(PhysicsEvent event);

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool hasUpdate_ = true;      // cleared when the base Update runs
  bool hasLateUpdate_ = true;  // cleared when the base LateUpdate runs
  bool inStartQueue_ = false;
  bool forgotten_ = false;  // the engine has let go of it; freed soon
  unsigned char physicsListeners_ = kTriggerEnter | kTriggerStay | kTriggerExit | kCollisionEnter;
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Inline: the engine asks this of every component every frame.
inline bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

}  // namespace platform

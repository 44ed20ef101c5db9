/*
 * Makes the lifetime tokens that references watch, and passes the static object operations on to
 * the current engine, which does the work.
 */
#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Object::Object() = default;

Object::~Object() = default;

std::weak_ptr<const void> Object::LifeToken() const {
  // This is the only owning pointer; callers get weak ones. It is a member of the base class, so
  // the token expires only after the derived destructors have run.
  if (!alive_) alive_ = std::make_shared<char>(0);
  return alive_;
}

void Object::Destroy(GameObject* object, float delaySeconds) {
  // Null is ignored before the engine is asked for.
  if (object != nullptr) Engine::Current().Destroy(*object, delaySeconds);
}

void Object::Destroy(Component* component) {
  if (component != nullptr) Engine::Current().Destroy(*component);
}

void Object::DontDestroyOnLoad(GameObject* object) {
  if (object != nullptr) Engine::Current().DontDestroyOnLoad(*object);
}

GameObject* Object::Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
  return Engine::Current().Instantiate(prefab, position, rotation, parent);
}

void Object::VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
  Engine::Current().VisitLoadedComponents(includeInactive, visit);
}

}  // namespace platform

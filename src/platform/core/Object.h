#pragma once
// Base of everything the engine owns that game code may hold: game objects and
// components. Each carries a lifetime token, so a Ref<T> to it reads as empty
// once it has been freed. Also home of the engine-wide object operations
// (destroy, instantiate, persist, find by type), as game code expects them.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Component;
class GameObject;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The token Ref<T> watches; it expires when this object is freed. It is
  // made when first asked for: most components are never watched.
  std::weak_ptr<const void> LifeToken() const;

  // Destroys at the end of this frame (or after `delaySeconds` of game time).
  static void Destroy(GameObject* object, float delaySeconds = 0.0F);
  static void Destroy(Component* component);
  // Moves a root object (and its children) out of its scene so loads keep it.
  static void DontDestroyOnLoad(GameObject* object);
  // Builds a copy of the named prefab; nullptr (and a log line) when unknown.
  static GameObject* Instantiate(std::string_view prefab, const glm::vec3& position = glm::vec3(0.0F),
                                 const glm::quat& rotation = glm::quat(1.0F, 0.0F, 0.0F, 0.0F),
                                 GameObject* parent = nullptr);

  // First component of type T in the loaded scenes (persistent objects too).
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Visits every component of the loaded scenes until `visit` returns true.
  static void VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

 private:
  mutable std::shared_ptr<char> alive_;
};

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitLoadedComponents(includeInactive, [&found](Component& component) {
    found = dynamic_cast<T*>(&component);
    return found != nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  VisitLoadedComponents(includeInactive, [&found](Component& component) {
    if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    return false;
  });
  return found;
}

}  // namespace platform

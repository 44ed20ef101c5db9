#pragma once
// An object of a scene: a name, a tag, an active-self flag, a Transform and
// the components attached to it, in the order they were added. It is active in
// the hierarchy when it and all its parents are active; that state is cached
// and kept up to date by SetActive and SetParent, which also run the
// components' OnEnable / OnDisable (and Awake on first activation).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;

class GameObject : public Object {
 public:
  // Creates an object under `parent` (in its scene), or as a root of the
  // engine's active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return *tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return *tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsBeingDestroyed() const { return destroyPending_; }

  // Components. AddComponent wakes the component at once when the object is
  // active (or at the end of the scene or prefab build that creates it).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The physics events (Component::PhysicsEvent bits) some component here may
  // still handle; a component that stops listening or leaves may leave bits set.
  unsigned physicsListeners() const { return physicsListeners_; }
  // How many of its colliders the physics world holds, kept by the world: a
  // body joining looks for its colliders only on objects that have some.
  int registeredColliders() const { return registeredColliders_; }
  void CountRegisteredColliders(int change) { registeredColliders_ += change; }

  // A descendant by a "a/b/c" path of names.
  GameObject* Find(std::string_view path) const;
  // The object's path from its scene root, names joined by '/'.
  std::string Path() const;

 private:
  friend class Component;
  friend class Engine;
  friend class Scene;
  friend class Transform;

  void RecountPhysicsListeners();
  Component& Attach(std::unique_ptr<Component> component);
  // Components here, then in each child's subtree, until `visit` says stop (then true).
  bool Visit(bool includeInactive, const std::function<bool(Component&)>& visit) const;

  Scene* scene_;
  std::string name_;
  const std::string* tag_;  // one text per tag, shared by all objects with it
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  unsigned physicsListeners_ = 0;
  int registeredColliders_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  std::uint32_t releaseRank_ = 0;  // set while being freed: its turn, children first
  std::uint64_t build_ = 0;  // the build batch it was created in (0: none); it wakes at that batch's end
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Visit(includeInactive, [&found](Component& component) {
    found = dynamic_cast<T*>(&component);
    return found != nullptr;
  });
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* at = &transform_; at != nullptr; at = at->parent()) {
    if (auto* match = at->gameObject().GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace platform

/*
 * Creates objects inside a scene, places them in the transform tree and attaches their components.
 * The scene owns the objects, while parent and child links run through their transforms, which
 * Visit, Find and Path follow. New objects, new components and changes of the active state in the
 * hierarchy are passed to the current engine, so one must exist first.
 */
#include "platform/core/GameObject.h"

#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

constexpr std::size_t kFirstListCapacity = 3;

// A game has a handful of tags and many objects carrying each: the objects
// point at one copy of the text instead of holding their own.
const std::string* InternedTag(std::string_view tag) {
  static std::unordered_set<std::string> tags;
  // Elements of an unordered_set keep their address when it rehashes, and none is erased, so the
  // pointer stays valid as tags are added.
  return &*tags.emplace(tag).first;
}

const std::string* Untagged() {
  static const std::string* untagged = InternedTag("Untagged");
  return untagged;
}

}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& engine = Engine::Current();
  Scene& scene = parent != nullptr ? parent->scene() : engine.activeScene();
  GameObject& object = scene.Adopt(std::make_unique<GameObject>(scene, std::move(name)));
  if (parent != nullptr) {
    parent->transform_.AddChild(object.transform_);
    object.transform_.parent_ = &parent->transform_;
    // Copied before the engine hears of the object, so a child made under an inactive parent is
    // already inactive by then.
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  engine.OnObjectCreated(object);
  return &object;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), tag_(Untagged()) {}

// Components go first: their destructors may still look at the object.
GameObject::~GameObject() { components_.clear(); }

void GameObject::SetTag(std::string_view tag) {
  if (*tag_ != tag) tag_ = InternedTag(tag);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_.parent();
  const bool inHierarchy = active && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  // Under an inactive parent only the object's own flag changes: SetActive(true) gives false here,
  // equal to the stored state, and the engine is not told.
  if (inHierarchy == activeInHierarchy_) return;
  Engine::Current().OnHierarchyActiveChanged(*this, inHierarchy);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& attached = *component;
  // The heap's smallest block holds three: most objects have one to three components.
  if (components_.capacity() == 0) components_.reserve(kFirstListCapacity);
  components_.push_back(std::move(component));
  physicsListeners_ |= attached.physicsListeners_;
  // A component added to an object awaiting destruction takes over that mark, and the engine is
  // not told of it.
  if (destroyPending_) {
    attached.destroyPending_ = true;
    return attached;
  }
  Engine::Current().OnComponentAttached(attached);
  return attached;
}

// Attach can only add bits; dropping one takes a full recount, because another component may still
// need the same bit.
void GameObject::RecountPhysicsListeners() {
  physicsListeners_ = 0;
  for (const auto& component : components_) physicsListeners_ |= component->physicsListeners_;
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  // An inactive object ends the walk for its whole subtree, but returns false so that its siblings
  // are still visited.
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& component : components_) {
    if (visit(*component)) return true;
  }
  for (Transform* child : transform_.children()) {
    if (child->gameObject().Visit(includeInactive, visit)) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  Transform* found = transform_.Find(path);
  return found != nullptr ? &found->gameObject() : nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* at = transform_.parent(); at != nullptr; at = at->parent()) {
    path = at->gameObject().name() + "/" + path;
  }
  return path;
}

}  // namespace platform

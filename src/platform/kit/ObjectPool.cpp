/*
 * Recycles scene objects by keeping them, inactive, as children of the pool's own object, so the
 * child list doubles as the free list. Awake publishes the pool for instance() and OnDestroy
 * withdraws it.
 */
#include "platform/kit/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

ObjectPool* livePool = nullptr;

}  // namespace

ObjectPool* ObjectPool::instance() { return livePool; }

void ObjectPool::Awake() { livePool = this; }

void ObjectPool::OnDestroy() {
  // A later pool may have replaced this one in Awake, and its pointer must survive.
  if (livePool == this) livePool = nullptr;
}

GameObject* ObjectPool::Take(const glm::vec3& position, const glm::quat& rotation, GameObject* parent) {
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (object.activeSelf() || object.IsBeingDestroyed()) continue;
    // Reparenting can change the child list being walked, so the loop has to return after it.
    object.transform().SetParent(parent == nullptr ? nullptr : &parent->transform(), false);
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    object.SetActive(true);
    return &object;
  }
  if (prefab.empty()) return nullptr;
  return Object::Instantiate(prefab, position, rotation, parent);
}

void ObjectPool::Release(GameObject& object) {
  object.transform().SetParent(&transform(), false);
  object.SetActive(false);
}

int ObjectPool::pooledCount() const {
  int count = 0;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) ++count;
  }
  return count;
}

}  // namespace platform

/*
 * Keeps a tree of positions, rotations and scales, stored relative to the parent, and derives
 * world values on demand. RefreshWorld caches the world matrix and rotation, pulling the parent's
 * up to date first. World setters convert to the parent's space and go through the local setters.
 * SetParent relinks the tree, moves the objects between scenes if needed and tells the engine when
 * the active state changes.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// The heap's smallest block holds three: the first child takes it whole.
constexpr std::size_t kFirstChildCapacity = 3;

// Lists a parent before its children and moves nothing itself, so SetParent can change scene
// ownership afterwards without walking the tree.
void MoveSubtreeToScene(GameObject& root, Scene& target, std::vector<GameObject*>& moved) {
  moved.push_back(&root);
  for (Transform* child : root.transform().children()) MoveSubtreeToScene(child->gameObject(), target, moved);
}

}  // namespace

void Transform::RefreshWorld() const {
  if (worldKnown_) return;
  // Translate * rotate * scale, written out: the rotation's columns scaled, then the offset.
  const glm::mat3 turn = glm::mat3_cast(localRotation_);
  // Scale acts first and the offset last: with scale 2, no rotation and position (5, 0, 0), the
  // local point (1, 0, 0) lands at 2 + 5 = 7 on x.
  const glm::mat4 local(glm::vec4(turn[0] * localScale_.x, 0.0F), glm::vec4(turn[1] * localScale_.y, 0.0F),
                        glm::vec4(turn[2] * localScale_.z, 0.0F), glm::vec4(localPosition_, 1.0F));
  if (parent_ != nullptr) {
    parent_->RefreshWorld();
    worldMatrix_ = parent_->worldMatrix_ * local;
    // The rotation is carried separately because the matrix mixes it with scale, from which it
    // could not be read back directly.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
  }
  worldKnown_ = true;
  // Counts real recomputations only; a call that finds the cache valid returns before this.
  ++worldRevision_;
}

glm::mat4 Transform::localToWorldMatrix() const {
  RefreshWorld();
  return worldMatrix_;
}

glm::vec3 Transform::position() const {
  if (parent_ == nullptr) return localPosition_;
  RefreshWorld();
  // The fourth column of the matrix holds the world offset.
  return glm::vec3(worldMatrix_[3]);
}

glm::quat Transform::rotation() const {
  if (parent_ == nullptr) return localRotation_;
  RefreshWorld();
  return worldRotation_;
}

void Transform::SetPosition(const glm::vec3& position) {
  if (parent_ == nullptr) {
    SetLocalPosition(position);
    return;
  }
  // Undoes the parent's whole transform: under an unrotated parent at x = 10 with scale 2, world x
  // = 14 becomes local x = 2.
  SetLocalPosition(glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(position, 1.0F)));
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is parent times local, so the parent's inverse must be multiplied on the left.
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0F, 0.0F, 1.0F); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0F, 0.0F, 0.0F); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0F, 1.0F, 0.0F); }

void Transform::LookAt(const glm::vec3& worldTarget) {
  const glm::vec3 direction = worldTarget - position();
  // A target at almost the same point gives no direction to normalize, so the rotation stays as it
  // is.
  if (glm::length(direction) < 1e-6F) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0F, 1.0F, 0.0F)));
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
  // to refuse a self-parent.
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  MarkMoved();
}

// Fills only the parent's side of the link; SetParent sets the child's parent_ next, and the two
// must agree.
void Transform::AddChild(Transform& child) {
  if (children_.capacity() == 0) children_.reserve(kFirstChildCapacity);
  children_.push_back(&child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Debug::LogError("Cannot make " + gameObject_.name() + " a child of its own descendant " +
                    parent->gameObject().name());
    return;
  }
  // The world pose must be taken before detaching, while the old parent still defines it.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  DetachFromParent();
  if (parent != nullptr) {
    parent->AddChild(*this);
    parent_ = parent;
    MarkMoved();
    Scene& target = parent->gameObject().scene();
    if (&target != &gameObject_.scene()) {
      std::vector<GameObject*> moved;
      MoveSubtreeToScene(gameObject_, target, moved);
      for (GameObject* member : moved) {
        // Release must come before scene_ changes, since scene() still has to name the old owner.
        // The local pointer keeps the object alive until the target adopts it.
        std::unique_ptr<GameObject> owned = member->scene().Release(*member);
        member->scene_ = &target;
        target.Adopt(std::move(owned));
      }
    }
  }
  // Only position and rotation are restored, so a parent with another scale still changes the
  // object's world size. Without the flag the local values stay and the object moves with its new
  // parent.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  // Worked out after relinking, so it reflects the new parent; a detached object depends on its
  // own flag alone.
  const bool inHierarchy = gameObject_.activeSelf() && (parent_ == nullptr || parent_->gameObject().activeInHierarchy());
  if (inHierarchy != gameObject_.activeInHierarchy()) Engine::Current().OnHierarchyActiveChanged(gameObject_, inHierarchy);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto& kids = at->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [name](const Transform* child) {
      return child->gameObject().name() == name;
    });
    // Only the first child with a matching name is followed: if two are called "A" and just the
    // second holds "B", "A/B" is not found.
    if (it == kids.end()) return nullptr;
    at = *it;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves the start and gives null, not this transform.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

}  // namespace platform

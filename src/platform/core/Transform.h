#pragma once
// Where an object is: local position, rotation and scale relative to its
// parent, and the ordered list of its children. World values are computed on
// demand and kept until this transform or a parent changes. Every GameObject
// owns exactly one.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return gameObject_; }

  // Local values, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkMoved();
  }
  void SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkMoved();
  }
  void SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkMoved();
  }

  // World values.
  glm::vec3 position() const;
  glm::quat rotation() const;
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;  // degrees
  void SetEulerAngles(const glm::vec3& degrees);
  glm::mat4 localToWorldMatrix() const;
  glm::vec3 forward() const;  // +Z
  glm::vec3 right() const;    // +X
  glm::vec3 up() const;       // +Y
  // Goes up each time the world values are worked out anew, which they are
  // only after this transform or a parent changed: the same number as at the
  // last look means it has not moved since.
  std::uint32_t worldRevision() const {
    RefreshWorld();
    return worldRevision_;
  }
  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  void LookAt(const glm::vec3& worldTarget);

  // Hierarchy. SetParent keeps the world position unless told otherwise;
  // nullptr makes the object a root of its scene.
  Transform* parent() const { return parent_; }
  Transform& root();
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child, or a descendant by a "a/b/c" path of names.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Engine;
  friend class GameObject;
  void DetachFromParent();
  void AddChild(Transform& child);
  // Forgets the world values here and below. A transform whose values are
  // forgotten has forgotten children too, so the walk stops there.
  void MarkMoved() {
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (Transform* child : children_) child->MarkMoved();
  }
  void RefreshWorld() const;

  GameObject& gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0F};
  glm::quat localRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 localScale_{1.0F};
  mutable glm::mat4 worldMatrix_{1.0F};
  mutable glm::quat worldRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  mutable bool worldKnown_ = false;
  mutable std::uint32_t worldRevision_ = 0;
};

}  // namespace platform

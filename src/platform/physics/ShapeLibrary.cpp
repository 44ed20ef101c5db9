/*
 * Shares Bullet shapes through one map keyed by kind and size, with a user count in each entry.
 * Acquire finds or makes the entry and points the shape's user pointer at it; Release follows that
 * pointer back, so every shape handed out needs exactly one Release.
 */
#include "platform/physics/ShapeLibrary.h"

#include <bit>

#include <btBulletDynamicsCommon.h>

namespace platform {

ShapeLibrary::ShapeLibrary() = default;

ShapeLibrary::~ShapeLibrary() = default;

std::size_t ShapeLibrary::KeyHash::operator()(const Key& key) const {
  std::size_t hash = static_cast<std::size_t>(key.kind);
  for (const std::uint32_t bits : key.size) hash = hash * 1000003U ^ bits;
  return hash;
}

btCollisionShape* ShapeLibrary::Box(const glm::vec3& halfExtents) { return Acquire(Kind::Box, halfExtents); }

btCollisionShape* ShapeLibrary::Sphere(float radius) { return Acquire(Kind::Sphere, {radius, 0.0F, 0.0F}); }

// Bullet's capsule height leaves out the caps: radius 0.5 and cylinderHeight 1 stand 2 tall.
btCollisionShape* ShapeLibrary::Capsule(float radius, float cylinderHeight) {
  return Acquire(Kind::Capsule, {radius, cylinderHeight, 0.0F});
}

btCollisionShape* ShapeLibrary::Acquire(Kind kind, const glm::vec3& size) {
  const Key key{kind, {std::bit_cast<std::uint32_t>(size.x), std::bit_cast<std::uint32_t>(size.y),
                       std::bit_cast<std::uint32_t>(size.z)}};
  // A new key gets an empty entry here. Rehashing an unordered_map does not move its elements, so
  // the entry's address stays good until it is erased.
  Held& held = shapes_[key];
  if (held.shape == nullptr) {
    held.key = key;
    switch (kind) {
      case Kind::Box:
        held.shape = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z));
        break;
      case Kind::Sphere:
        held.shape = std::make_unique<btSphereShape>(size.x);
        break;
      case Kind::Capsule:
        held.shape = std::make_unique<btCapsuleShape>(size.x, size.y);
        break;
    }
    // The way back from a shape to its place here, for Release.
    held.shape->setUserPointer(&held);
  }
  ++held.users;
  return held.shape.get();
}

void ShapeLibrary::Release(btCollisionShape* shape) {
  auto* held = static_cast<Held*>(shape->getUserPointer());
  // With two users, the first Release leaves one and the shape lives on.
  if (--held->users > 0) return;
  shapes_.erase(held->key);
}

}  // namespace platform

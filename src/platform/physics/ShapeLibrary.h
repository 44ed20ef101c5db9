#pragma once
// The Bullet shapes of the physics world's boxes, spheres and capsules, one
// per kind and size: a character's parts and a row of crates of one size all
// use the same shape, which Bullet allows, instead of each holding a copy. A
// shape is made on first use and freed when its last collider lets it go; a
// collider resized takes the shape of its new size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec3.hpp>

class btCollisionShape;

namespace platform {

class ShapeLibrary {
 public:
  ShapeLibrary();
  ~ShapeLibrary();
  ShapeLibrary(const ShapeLibrary&) = delete;
  ShapeLibrary& operator=(const ShapeLibrary&) = delete;

  // A shape for one more collider; each is given back with Release.
  btCollisionShape* Box(const glm::vec3& halfExtents);
  btCollisionShape* Sphere(float radius);
  btCollisionShape* Capsule(float radius, float cylinderHeight);
  void Release(btCollisionShape* shape);

  // Distinct shapes held now.
  std::size_t size() const { return shapes_.size(); }

 private:
  enum class Kind : std::uint32_t { Box, Sphere, Capsule };
  // Sizes by their bits: equal sizes share, and a NaN still finds its own shape.
  struct Key {
    Kind kind;
    std::array<std::uint32_t, 3> size;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Held {
    Key key;
    std::unique_ptr<btCollisionShape> shape;
    int users = 0;
  };

  btCollisionShape* Acquire(Kind kind, const glm::vec3& size);

  std::unordered_map<Key, Held, KeyHash> shapes_;
};

}  // namespace platform

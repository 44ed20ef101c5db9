#pragma once
// Triangle mesh data for the renderer: positions, normals and indices. The
// builders make the procedural shapes the game's content is made of; meshes
// are shared between renderers, so builders return shared pointers, and the
// same shape at the same size is the same mesh while anything holds it.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

class Mesh {
 public:
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;  // three per triangle

  // Procedural shapes, centred on the origin unless said otherwise.
  static std::shared_ptr<const Mesh> Box(const glm::vec3& size);
  static std::shared_ptr<const Mesh> Sphere(float radius, int segments = 12);
  static std::shared_ptr<const Mesh> Capsule(float radius, float height, int segments = 12);  // along Y
  static std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments = 12);  // along Y
  static std::shared_ptr<const Mesh> Cone(float radius, float height, int segments = 12);  // base at 0, tip at +Y
  // Terrain: resolution × resolution heights (row-major, z rows) over size × size, corner at the origin.
  static std::shared_ptr<const Mesh> Terrain(const std::vector<float>& heights, int resolution, float size);

  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace platform

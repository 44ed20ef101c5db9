#pragma once
// A navigation mesh: where a walker of a given size can stand, built once from
// a map's NavGeometry (Recast), and the queries walkers need on it (Detour):
// a path of corners between two points, and a step that slides along the
// mesh's edges instead of leaving it. Recast and Detour stay inside the .cpp.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

struct NavGeometry;

class NavMesh {
 public:
  struct Settings {
    float cellSize = 0.3F;
    float cellHeight = 0.2F;
    float agentRadius = 0.5F;
    float agentHeight = 2.0F;
    float agentClimb = 0.5F;
    float maxSlope = 45.0F;  // degrees
  };

  // nullptr, with the reason logged, when the geometry makes no mesh.
  static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const Settings& settings);
  // The built mesh as bytes, and a mesh from them again (nullptr when Detour
  // refuses them): a later run reads the same mesh instead of building it.
  std::vector<unsigned char> ToBytes() const;
  static std::unique_ptr<NavMesh> FromBytes(const std::vector<unsigned char>& bytes);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Corners from `from` to `to` (the last one is `to`, or the nearest point on
  // the mesh to it when it cannot be reached). False when either end is off the mesh.
  bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;
  // A walker's note of its last step on the mesh: the polygon it ended on and where.
  struct Step {
    std::uint64_t polygon = 0;
    glm::vec3 endedAt{0.0F};
  };

  // Where a walker at `from` heading for `to` ends up when it keeps to the
  // mesh; `to` itself when `from` is not on the mesh. With the walker's note
  // (empty at first), one that stands where it ended, or still over that
  // polygon, is not looked for again.
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, Step* last = nullptr) const;
  bool IsOnMesh(const glm::vec3& point) const;
  int polygonCount() const;

 private:
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  // Takes Detour's tile data (allocated with dtAlloc), freed with the mesh or on failure.
  static std::unique_ptr<NavMesh> FromTile(unsigned char* data, int size);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform

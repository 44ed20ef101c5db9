/*
 * Builds triangle meshes in code: boxes from flat quads, round shapes by turning a profile around
 * Y, and terrain from a grid of heights. The sized shapes go through one mutex-guarded cache of
 * weak references, so equal requests share a mesh while some caller still owns it, and it is built
 * anew once the last owner lets go. Terrain meshes skip that cache, except that unusable terrain
 * input comes back as a cached box. For positive sizes, triangles wind counterclockwise seen from
 * the side their normals face.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <map>
#include <mutex>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979F;

// Corners go counterclockwise as seen from the side `normal` points to. Quads share no vertices,
// which keeps a box's edges sharp: its six faces take 24 vertices, not 8.
void AddQuad(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& normal) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const glm::vec3& corner : {a, b, c, d}) {
    mesh.positions.push_back(corner);
    mesh.normals.push_back(normal);
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution around Y from a profile of (radius, y) rings.
std::shared_ptr<const Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  // The extra vertex repeats the starting angle, so the strips below need no index wrap: 8
  // segments give 9 vertices per ring.
  const auto ringSize = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t ring = 0; ring < profile.size(); ++ring) {
    const glm::vec2 here = profile[ring];
    const glm::vec2 prev = profile[ring == 0 ? 0 : ring - 1];
    const glm::vec2 next = profile[std::min(ring + 1, profile.size() - 1)];
    // An end ring stands in for its missing neighbour. The normal is this tangent turned a
    // quarter, and it faces outward only if the profile runs from bottom to top: at angle 0, a
    // wall's (0, 2) gives (2, 0, 0), and a base's (1, 0) gives (0, -1, 0).
    const glm::vec2 tangent = next - prev;
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2.0F * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::cos(angle);
      const float sz = std::sin(angle);
      mesh->positions.emplace_back(here.x * cx, here.y, here.x * sz);
      glm::vec3 normal(tangent.y * cx, -tangent.x, tangent.y * sz);
      const float length = glm::length(normal);
      // Coinciding neighbours leave no direction, and dividing by a zero length would give NaN
      // normals.
      mesh->normals.push_back(length > 1e-6F ? normal / length : glm::vec3(0.0F, here.y >= 0.0F ? 1.0F : -1.0F, 0.0F));
    }
  }
  for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = ring * ringSize + s;
      const std::uint32_t b = a + ringSize;
      mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return mesh;
}

// One mesh per shape and size: renderers that share a mesh are drawn in one
// instanced call, and the mesh is held once however many objects show it.
constexpr std::size_t kCacheTidySize = 256;

// Fields a shape does not use stay 0. `segments` is kept as requested, before Lathe raises it to
// 3, so 2 and 3 make separate entries.
struct ShapeKey {
  enum class Shape { Box, Sphere, Capsule, Cylinder, Cone } shape;
  float a = 0.0F;
  float b = 0.0F;
  float c = 0.0F;
  int segments = 0;
  auto operator<=>(const ShapeKey&) const = default;
};

// `build` runs under the lock, so two threads cannot build the same shape twice. It must not call
// Shared itself: the mutex is not recursive.
std::shared_ptr<const Mesh> Shared(const ShapeKey& key, const std::function<std::shared_ptr<const Mesh>()>& build) {
  static std::mutex mutex;
  static std::map<ShapeKey, std::weak_ptr<const Mesh>> cache;
  const std::lock_guard<std::mutex> lock(mutex);
  std::weak_ptr<const Mesh>& slot = cache[key];
  if (std::shared_ptr<const Mesh> mesh = slot.lock()) return mesh;
  std::shared_ptr<const Mesh> mesh = build();
  // Filled before the sweep below, which would otherwise erase this entry as expired.
  slot = mesh;
  // Sizes come and go with the content; forget the ones nothing shows any more.
  if (cache.size() > kCacheTidySize) std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  return mesh;
}

std::shared_ptr<const Mesh> BuildBox(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5F;
  AddQuad(*mesh, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  AddQuad(*mesh, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
  AddQuad(*mesh, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  AddQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
  AddQuad(*mesh, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  AddQuad(*mesh, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  return mesh;
}

std::shared_ptr<const Mesh> BuildSphere(float radius, int segments) {
  std::vector<glm::vec2> profile;
  // Half as many bands from pole to pole as around: 16 segments give 8 bands, so 9 rings.
  const int rings = std::max(2, segments / 2);
  for (int r = 0; r <= rings; ++r) {
    const float angle = kPi * static_cast<float>(r) / static_cast<float>(rings);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  return Lathe(profile, segments);
}

std::shared_ptr<const Mesh> BuildCapsule(float radius, float height, int segments) {
  std::vector<glm::vec2> profile;
  // `height` includes both caps: radius 0.5 and height 2 leave 0.5 here. A height under twice the
  // radius gives a plain sphere.
  const float half = std::max(0.0F, height * 0.5F - radius);
  const int rings = std::max(2, segments / 4);
  for (int r = 0; r <= rings; ++r) {
    const float angle = 0.5F * kPi * static_cast<float>(r) / static_cast<float>(rings);
    profile.emplace_back(radius * std::sin(angle), -half - radius * std::cos(angle));
  }
  // Repeats the equator ring at +half; the strip between the two equators is the straight side.
  for (int r = 0; r <= rings; ++r) {
    const float angle = 0.5F * kPi * static_cast<float>(r) / static_cast<float>(rings);
    profile.emplace_back(radius * std::cos(angle), half + radius * std::sin(angle));
  }
  return Lathe(profile, segments);
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
  return Shared({ShapeKey::Shape::Box, size.x, size.y, size.z}, [&] { return BuildBox(size); });
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int segments) {
  return Shared({ShapeKey::Shape::Sphere, radius, 0.0F, 0.0F, segments}, [&] { return BuildSphere(radius, segments); });
}

std::shared_ptr<const Mesh> Mesh::Capsule(float radius, float height, int segments) {
  return Shared({ShapeKey::Shape::Capsule, radius, height, 0.0F, segments},
                [&] { return BuildCapsule(radius, height, segments); });
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  return Shared({ShapeKey::Shape::Cylinder, radius, height, 0.0F, segments}, [&] {
    const float h = height * 0.5F;
    // The rim rings are doubled so that one copy takes the cap's normal and the other the wall's,
    // giving a hard edge.
    return Lathe({{0.0F, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0.0F, h}}, segments);
  });
}

std::shared_ptr<const Mesh> Mesh::Cone(float radius, float height, int segments) {
  // The base sits at y = 0, unlike the cylinder, which is centred on the origin.
  return Shared({ShapeKey::Shape::Cone, radius, height, 0.0F, segments},
                [&] { return Lathe({{0.0F, 0.0F}, {radius, 0.0F}, {radius, 0.0F}, {0.0F, height}}, segments); });
}

std::shared_ptr<const Mesh> Mesh::Terrain(const std::vector<float>& heights, int resolution, float size) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than two samples a side would leave no cell to divide `size` into.
  if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution)) {
    return Box({size, 0.02F, size});
  }
  const float cell = size / static_cast<float>(resolution - 1);
  // Heights are stored row by row along x: at resolution 3, (x 1, z 2) is element 7.
  auto at = [&](int x, int z) { return heights[static_cast<std::size_t>(z * resolution + x)]; };
  for (int z = 0; z < resolution; ++z) {
    for (int x = 0; x < resolution; ++x) {
      mesh->positions.emplace_back(static_cast<float>(x) * cell, at(x, z), static_cast<float>(z) * cell);
      const float dx = at(std::min(x + 1, resolution - 1), z) - at(std::max(x - 1, 0), z);
      const float dz = at(x, std::min(z + 1, resolution - 1)) - at(x, std::max(z - 1, 0));
      // Leans away from the rise: with cell 1 and dx 2, (-2, 2, 0) tilts 45 degrees towards -x.
      mesh->normals.push_back(glm::normalize(glm::vec3(-dx, 2.0F * cell, -dz)));
    }
  }
  const auto row = static_cast<std::uint32_t>(resolution);
  for (std::uint32_t z = 0; z + 1 < row; ++z) {
    for (std::uint32_t x = 0; x + 1 < row; ++x) {
      const std::uint32_t a = z * row + x;
      mesh->indices.insert(mesh->indices.end(), {a, a + row + 1, a + 1, a, a + row, a + row + 1});
    }
  }
  return mesh;
}

}  // namespace platform

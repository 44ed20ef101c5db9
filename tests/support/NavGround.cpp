/*
 * Builds a flat terrain under a root object, sets spheres on it as rocks, and bakes the mesh when
 * asked. Each rock is kept twice at the same index: its object in `rocks`, its ground point and
 * radius in `placed_`.
 */
#include "support/NavGround.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace testsupport {

NavGround::NavGround(const glm::vec3& middle, float size) {
  root = platform::GameObject::Create("Ground");
  platform::GameObject& field = *platform::GameObject::Create("Field", root);
  // Shaped before it joins the physics world.
  field.SetActive(false);
  // The field is placed by its corner: size 60 around the origin puts it at (-30, 0, -30).
  field.transform().SetPosition(middle - glm::vec3(size * 0.5F, 0.0F, size * 0.5F));
  auto& terrain = field.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 2;
  terrain.size = size;
  // Resolution 2 means 2 x 2 samples, hence four heights.
  terrain.heights = {0.0F, 0.0F, 0.0F, 0.0F};
  field.SetActive(true);
  surface = &root->AddComponent<platform::NavMeshSurface>();
}

void NavGround::RockRow(const glm::vec3& from, const glm::vec3& to, float radius) {
  const float length = glm::length(to - from);
  // Keeps the centres at most 1.5 radii apart, so neighbours overlap: length 10 and radius 1 give
  // 8 rocks about 1.43 apart.
  const int count = 1 + static_cast<int>(std::ceil(length / (radius * 1.5F)));
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1));
    platform::GameObject& rock = *platform::GameObject::Create("Rock", root);
    rock.SetActive(false);
    // Raised by only 0.6 of the radius, so the rock's lower part is sunk in the ground.
    rock.transform().SetPosition(at + glm::vec3(0.0F, radius * 0.6F, 0.0F));
    rock.AddComponent<platform::SphereCollider>().radius = radius;
    rock.SetActive(true);
    rocks.push_back(&rock);
    placed_.push_back({at, radius});
  }
}

void NavGround::Build() { surface->BuildNavMesh(); }

bool NavGround::InsideRock(const glm::vec3& point, float radius) const {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    // A rock the test has switched off blocks nobody.
    if (!rocks[i]->activeSelf()) continue;
    const glm::vec3 at = placed_[i].at;
    if (glm::length(glm::vec2(point.x - at.x, point.z - at.z)) < placed_[i].radius + radius) return true;
  }
  return false;
}

}  // namespace testsupport

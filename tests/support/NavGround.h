#pragma once
// Flat ground with a navigation surface for the walking tests, and rocks to
// put in the way: `Build` makes the surface's mesh from what is there.

#include <vector>

#include <glm/vec3.hpp>

namespace platform {
class GameObject;
class NavMeshSurface;
}  // namespace platform

namespace testsupport {

class NavGround {
 public:
  // A square of `size` centred on `middle`.
  explicit NavGround(const glm::vec3& middle, float size = 60.0F);

  // Touching rocks of `radius` standing on the ground from `from` to `to`.
  void RockRow(const glm::vec3& from, const glm::vec3& to, float radius);
  void Build();
  // Whether an upright walker of `radius` standing at `point` overlaps a
  // rock, seen from above (radius 0: the point itself).
  bool InsideRock(const glm::vec3& point, float radius = 0.0F) const;

  platform::GameObject* root = nullptr;
  platform::NavMeshSurface* surface = nullptr;
  std::vector<platform::GameObject*> rocks;

 private:
  struct Rock {
    glm::vec3 at;
    float radius;
  };
  std::vector<Rock> placed_;
};

}  // namespace testsupport

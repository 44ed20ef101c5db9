/*
 * Builds the game's outdoor map from one height formula. The terrain collider, the terrain mesh
 * and the height lookup all draw on that formula over the same grid, so props placed by the lookup
 * meet the ground that is drawn and walked on. Build lays the terrain first, then the sun, the
 * trees and rocks from a seeded generator, the unseen rim and the trigger volume. It returns the
 * root, which holds all of these but the rim.
 */
#include "scenes/GameMap.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/UniformDraw.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {
namespace {

// The map is centred on the world's origin, so x and z run from -kHalf to kHalf.
constexpr float kHalf = GameMap::kSize * 0.5F;
constexpr int kTrees = 70;
constexpr int kRocks = 40;

// Gentle rolls in the middle, hills toward the edges.
float Relief(float x, float z) {
  // `edge` is 0 at the centre and 1 at the border, measured by the larger of the two distances, so
  // the hills form a square frame. They start at 0.7 and rise with the square, which leaves no
  // crease where they begin; at the border they add 0.3 * 0.3 * 120 = 10.8.
  const float rolls = 1.6F * std::sin(x * 0.07F) * std::cos(z * 0.05F) + 0.8F * std::sin((x + z) * 0.11F);
  const float edge = std::max(std::abs(x), std::abs(z)) / kHalf;
  const float hills = edge > 0.7F ? (edge - 0.7F) * (edge - 0.7F) * 120.0F : 0.0F;
  return rolls + hills;
}

std::vector<float> Heights() {
  std::vector<float> heights;
  const int n = GameMap::kResolution;
  // n points span n - 1 cells. HeightAt has to use the same cell size, or props would float or
  // sink.
  const float cell = GameMap::kSize / static_cast<float>(n - 1);
  heights.reserve(static_cast<std::size_t>(n * n));
  for (int z = 0; z < n; ++z) {
    // x runs fastest, so the point (x, z) lies at index z * n + x.
    for (int x = 0; x < n; ++x) heights.push_back(Relief(-kHalf + static_cast<float>(x) * cell, -kHalf + static_cast<float>(z) * cell));
  }
  return heights;
}

// Takes a world position: callers pass the parent's position plus an offset. It adds no collider,
// which is left to the caller.
platform::GameObject& Solid(platform::GameObject& parent, std::string name, const glm::vec3& at) {
  platform::GameObject& object = *platform::GameObject::Create(std::move(name), &parent);
  object.transform().SetPosition(at);
  return object;
}

void Render(platform::GameObject& object, std::shared_ptr<const platform::Mesh> mesh, const glm::vec4& color) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.color = color;
}

void Tree(platform::GameObject& parent, int index, float x, float z, float scale) {
  platform::GameObject& tree = Solid(parent, "Tree_" + std::to_string(index), {x, GameMap::HeightAt(x, z), z});
  // The tree object itself stays unscaled and the collider's sizes are multiplied by hand; only
  // the trunk and crown children carry the scale, so it is not applied twice.
  auto& trunk = tree.AddComponent<platform::CapsuleCollider>();
  trunk.radius = 0.35F * scale;
  trunk.height = 5.0F * scale;
  trunk.center = {0.0F, 2.5F * scale, 0.0F};
  // Every tree shares one trunk and one crown mesh, sized by its scale, so all trees draw in two calls.
  platform::GameObject& bark = Solid(tree, "Trunk", tree.transform().position() + glm::vec3(0.0F, 1.5F * scale, 0.0F));
  bark.transform().SetLocalScale(glm::vec3(scale));
  Render(bark, platform::Mesh::Cylinder(0.35F, 3.0F), {0.35F, 0.22F, 0.1F, 1.0F});
  platform::GameObject& crown = Solid(tree, "Crown", tree.transform().position() + glm::vec3(0.0F, 2.5F * scale, 0.0F));
  crown.transform().SetLocalScale(glm::vec3(scale));
  Render(crown, platform::Mesh::Cone(1.8F, 5.0F), {0.1F, 0.38F, 0.14F, 1.0F});
  auto& shadow = tree.AddComponent<platform::BlobShadow>();
  shadow.radius = 1.7F * scale;
  shadow.opacity = 0.45F;
}

void Rock(platform::GameObject& parent, int index, float x, float z, float size) {
  // The centre sits 0.3 of the size above the ground with a radius of 0.5, so the rock is partly
  // buried: at size 2 it is 0.6 up with radius 1 and reaches 0.4 below.
  platform::GameObject& rock = Solid(parent, "Rock_" + std::to_string(index), {x, GameMap::HeightAt(x, z) + size * 0.3F, z});
  auto& collider = rock.AddComponent<platform::SphereCollider>();
  collider.radius = size * 0.5F;
  // The stone is a child so its scale leaves the collider's size alone.
  platform::GameObject& stone = Solid(rock, "Stone", rock.transform().position());
  stone.transform().SetLocalScale(glm::vec3(size));
  // Radius 0.5 scaled by the size matches the collider's radius.
  Render(stone, platform::Mesh::Sphere(0.5F, 10), {0.45F, 0.45F, 0.48F, 1.0F});
  auto& shadow = rock.AddComponent<platform::BlobShadow>();
  shadow.radius = size * 0.65F;
  // Undoes the lift given to the rock's centre, bringing the shadow back to ground height.
  shadow.groundOffset = -size * 0.3F;
}

// The same map every run: props come from a fixed seed.
float Roll(std::mt19937& rng, float low, float high) { return platform::UniformDraw::Float(rng, low, high); }

// Keeps props off the open middle where the waves roam.
bool InOpenMiddle(float x, float z) { return std::abs(x) < 60.0F && std::abs(z) < 60.0F; }

// Unseen walls along the map's edges, so no one walks past its hills and falls off the world. They
// stand outside the map's root: the navigation mesh has nothing to learn from them. Shots and
// sight pass through: nothing there for a bullet to strike.
void Rim() {
  constexpr float kThickness = 2.0F;
  constexpr float kHeight = 100.0F;
  platform::GameObject& rim = *platform::GameObject::Create("MapRim");
  // Longer than the map by a thickness at each end, so the walls overlap at the corners and leave
  // no gap.
  const glm::vec3 alongX{GameMap::kSize + 2.0F * kThickness, kHeight, kThickness};
  const glm::vec3 alongZ{kThickness, kHeight, GameMap::kSize + 2.0F * kThickness};
  // With height 100 the centre lies at 30, so the walls reach from -20 to 80 and cover the dips as
  // well as the hills.
  const float middle = kHeight * 0.5F - 20.0F;
  const struct {
    const char* name;
    glm::vec3 at;
    glm::vec3 size;
  } walls[] = {
      {"North", {0.0F, middle, kHalf}, alongX},
      {"South", {0.0F, middle, -kHalf}, alongX},
      {"East", {kHalf, middle, 0.0F}, alongZ},
      {"West", {-kHalf, middle, 0.0F}, alongZ},
  };
  for (const auto& wall : walls) {
    auto& box = Solid(rim, wall.name, wall.at).AddComponent<platform::BoxCollider>();
    box.size = wall.size;
    box.layer = platform::Collider::kWalkersOnlyLayer;
  }
}

}  // namespace

// Works from the formula and not from the built terrain, so it can be called before Build.
float GameMap::HeightAt(float x, float z) {
  // Sampled like the collider: bilinear on the grid, same diagonal.
  const float cell = kSize / static_cast<float>(kResolution - 1);
  // Points off the map take the height at its edge. The 0.001 keeps x0 in the last cell, so x0 + 1
  // is still a grid point.
  const float fx = std::clamp((x + kHalf) / cell, 0.0F, static_cast<float>(kResolution - 1) - 0.001F);
  const float fz = std::clamp((z + kHalf) / cell, 0.0F, static_cast<float>(kResolution - 1) - 0.001F);
  const int x0 = static_cast<int>(fx);
  const int z0 = static_cast<int>(fz);
  const float tx = fx - static_cast<float>(x0);
  const float tz = fz - static_cast<float>(z0);
  auto at = [cell](int gx, int gz) { return Relief(-kHalf + static_cast<float>(gx) * cell, -kHalf + static_cast<float>(gz) * cell); };
  // Each cell is two flat triangles, and this picks the one holding the point. With corner heights
  // 0 at (0, 0), 2 at (1, 0) and 4 at (1, 1), tx 0.75 and tz 0.25 give 0 + 0.75 * 2 + 0.25 * 2 =
  // 2.
  if (tx >= tz) return at(x0, z0) + tx * (at(x0 + 1, z0) - at(x0, z0)) + tz * (at(x0 + 1, z0 + 1) - at(x0 + 1, z0));
  return at(x0, z0) + tz * (at(x0, z0 + 1) - at(x0, z0)) + tx * (at(x0 + 1, z0 + 1) - at(x0, z0 + 1));
}

platform::GameObject& GameMap::Build() {
  platform::GameObject& root = *platform::GameObject::Create("Enviroment");
  platform::GameObject& terrain = *platform::GameObject::Create("Scene_03_Terrain", &root);
  // The grid starts at its corner, so moving the object by -kHalf on both axes centres it on the
  // origin.
  terrain.transform().SetPosition({-kHalf, 0.0F, -kHalf});
  auto& ground = terrain.AddComponent<platform::TerrainCollider>();
  ground.resolution = kResolution;
  ground.size = kSize;
  ground.heights = Heights();
  Render(terrain, platform::Mesh::Terrain(ground.heights, kResolution, kSize), {0.32F, 0.5F, 0.22F, 1.0F});

  platform::GameObject& sun = *platform::GameObject::Create("Sun", &root);
  sun.transform().SetEulerAngles({50.0F, -30.0F, 0.0F});
  sun.AddComponent<platform::Light>().color = {1.0F, 0.96F, 0.88F};

  platform::GameObject& props = *platform::GameObject::Create("Props", &root);
  // Trees and rocks draw from this one generator in turn, so changing the number of trees, a range
  // or the order of the rolls moves everything placed afterwards.
  std::mt19937 rng(20261223U);
  int placed = 0;
  while (placed < kTrees) {
    const float x = Roll(rng, -85.0F, 85.0F);
    const float z = Roll(rng, -85.0F, 85.0F);
    // A refused spot spends its two rolls but not a number, so the loop goes on until all are
    // placed. The range must stay wider than the open middle's 60, or it would never end.
    if (InOpenMiddle(x, z)) continue;
    Tree(props, placed++, x, z, Roll(rng, 0.8F, 1.4F));
  }
  placed = 0;
  while (placed < kRocks) {
    const float x = Roll(rng, -80.0F, 80.0F);
    const float z = Roll(rng, -80.0F, 80.0F);
    if (InOpenMiddle(x, z)) continue;
    Rock(props, placed++, x, z, Roll(rng, 0.6F, 2.0F));
  }

  Rim();

  // The hunting grounds the minimap covers.
  platform::GameObject& radar = *platform::GameObject::Create("RadarVolume", &root);
  radar.SetTag("Radar");
  auto& volume = radar.AddComponent<platform::BoxCollider>();
  volume.isTrigger = true;
  // Spans 60 each way from the centre, the same square that the props keep clear of.
  volume.size = {120.0F, 40.0F, 120.0F};
  return root;
}

}  // namespace scenes

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/nav/AgentGrid.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshFile.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/NavGround.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// A player behind a row of rocks from x = -10 to 10 along z = 0.
struct RockWall {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  testsupport::NavGround ground{glm::vec3(0.0F)};
  platform::PlayerController* player = nullptr;

  RockWall() {
    t.engine.AddSubsystem(physics);
    ground.RockRow({-10.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}, 1.0F);
    ground.Build();
    platform::GameObject& object = *platform::GameObject::Create("Player");
    object.transform().SetPosition({0.0F, 0.0F, 8.0F});
    player = &object.AddComponent<platform::PlayerController>();
    player->invulnerable = true;
    t.Tick(1);
  }
  ~RockWall() { t.engine.RemoveSubsystem(physics); }
  RockWall(const RockWall&) = delete;
  RockWall& operator=(const RockWall&) = delete;

  platform::NavigationAgent& Walker(const char* name, const glm::vec3& at) {
    platform::GameObject& object = *platform::GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& agent = object.AddComponent<platform::NavigationAgent>();
    agent.speed = 4.0F;
    return agent;
  }

  // A walker that moves as a capsule, as the game's characters do.
  platform::CharacterController& Capsule(platform::NavigationAgent& walker) {
    auto& capsule = walker.gameObject().AddComponent<platform::CharacterController>();
    capsule.bodiesBlock = false;
    return capsule;
  }

  platform::NpcAgent& Monster(const glm::vec3& at) {
    platform::NavigationAgent& walker = Walker("Monster", at);
    Capsule(walker);
    walker.gameObject().AddComponent<platform::CharacterHealth>();
    walker.gameObject().AddComponent<platform::Animator>();
    auto& agent = walker.gameObject().AddComponent<platform::NpcAgent>();
    agent.standWatch = true;
    agent.player = player;
    agent.huntPlayer = true;
    return agent;
  }
};

TEST(Navigation, AHuntingMonsterGoesAroundARowOfRocksToThePlayerAndNeverThroughOne) {
  RockWall w;
  platform::NpcAgent& monster = w.Monster({0.0F, 0.0F, -8.0F});
  const float radius = monster.GetComponent<platform::CharacterController>()->radius;
  float widest = 0.0F;
  int frame = 0;
  // Round the end of the row at run speed: about 30 m.
  for (; frame < 60 * 12 && monster.state() != platform::NpcState::Attack; ++frame) {
    w.t.Tick(1);
    const glm::vec3 at = monster.transform().position();
    // Its whole capsule stays out of every rock, not just its feet.
    ASSERT_FALSE(w.ground.InsideRock(at, radius - 0.01F)) << "in a rock at " << at.x << ", " << at.z << " on frame " << frame;
    EXPECT_NEAR(at.y, 0.0F, 0.05F) << "on frame " << frame;
    widest = std::max(widest, std::abs(at.x));
  }
  EXPECT_EQ(monster.state(), platform::NpcState::Attack);
  EXPECT_LE(Flat(monster.transform().position(), w.player->transform().position()), monster.attackRange);
  EXPECT_GT(widest, 10.0F);
}

// Distance from a point to a segment, seen from above.
float FromSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 ab = b - a;
  const float along = glm::dot(ab, ab) > 0.0F ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0F, 1.0F) : 0.0F;
  return glm::length(p - (a + ab * along));
}

TEST(Navigation, APathRoundsTheRowWithoutCuttingARock) {
  RockWall w;
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(w.ground.surface->navMesh()->FindPath({0.0F, 0.0F, -8.0F}, {0.0F, 0.0F, 8.0F}, corners));
  ASSERT_GE(corners.size(), 2U);
  EXPECT_NEAR(corners.back().z, 8.0F, 0.1F);
  corners.insert(corners.begin(), glm::vec3(0.0F, 0.0F, -8.0F));
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const glm::vec2 a(corners[i].x, corners[i].z);
    const glm::vec2 b(corners[i + 1].x, corners[i + 1].z);
    for (const platform::GameObject* rock : w.ground.rocks) {
      const glm::vec3 at = rock->transform().position();
      EXPECT_GT(FromSegment({at.x, at.z}, a, b), 1.0F) << "leg " << i << " cuts the rock at x " << at.x;
    }
  }
}

TEST(Navigation, AWalkerPlansAgainWhenItsGoalMoves) {
  RockWall w;
  platform::NavigationAgent& walker = w.Walker("Walker", {0.0F, 0.0F, -8.0F});
  walker.SetDestination({0.0F, 0.0F, 8.0F});
  w.t.Tick(2);
  ASSERT_FALSE(walker.corners().empty());
  EXPECT_NEAR(walker.corners().back().x, 0.0F, 0.1F);
  // The goal comes round to this side of the rocks, as a hunted player would.
  walker.SetDestination({-6.0F, 0.0F, -8.0F});
  w.t.Advance(0.5F);
  EXPECT_NEAR(walker.corners().back().x, -6.0F, 0.1F);
  EXPECT_NEAR(walker.corners().back().z, -8.0F, 0.1F);
  w.t.Advance(3.0F);
  EXPECT_FALSE(walker.hasPath());
  EXPECT_LE(Flat(walker.transform().position(), {-6.0F, 0.0F, -8.0F}), walker.stoppingDistance + 0.01F);
}

TEST(Navigation, WalkersMeetingHeadOnPassWithoutTouching) {
  RockWall w;
  platform::NavigationAgent& east = w.Walker("East", {-8.0F, 0.0F, -6.0F});
  platform::NavigationAgent& west = w.Walker("West", {8.0F, 0.0F, -6.0F});
  w.t.Tick(1);
  east.SetDestination({8.0F, 0.0F, -6.0F});
  west.SetDestination({-8.0F, 0.0F, -6.0F});
  float closest = 100.0F;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    w.t.Tick(1);
    closest = std::min(closest, Flat(east.transform().position(), west.transform().position()));
  }
  EXPECT_GE(closest, east.radius + west.radius - 0.1F);
  EXPECT_FALSE(east.hasPath());
  EXPECT_FALSE(west.hasPath());
}

TEST(Navigation, TheCachedMeshIsReusedForTheSameMapAndRebuiltWhenTheMapChanges) {
  RockWall w;
  platform::NavMeshCache& cache = platform::NavMeshCache::Instance();
  const int built = cache.buildCount();
  const platform::NavMesh* first = w.ground.surface->navMesh();
  w.ground.Build();
  EXPECT_EQ(cache.buildCount(), built);
  EXPECT_EQ(w.ground.surface->navMesh(), first);

  // A gap in the middle of the row: the new mesh has a way straight through.
  for (platform::GameObject* rock : w.ground.rocks) {
    if (std::abs(rock->transform().position().x) < 2.5F) rock->SetActive(false);
  }
  w.ground.Build();
  EXPECT_EQ(cache.buildCount(), built + 1);
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(w.ground.surface->navMesh()->FindPath({0.0F, 0.0F, -8.0F}, {0.0F, 0.0F, 8.0F}, corners));
  for (const glm::vec3& corner : corners) EXPECT_LT(std::abs(corner.x), 2.0F);
}

// Meshes kept in a folder of the test's own while it lasts; each RockWall is a run of its own.
struct KeptMeshes {
  testsupport::TempDir folder{"hunt-navmesh"};
  KeptMeshes() { platform::NavMeshCache::KeepIn(folder.path()); }
  ~KeptMeshes() { platform::NavMeshCache::KeepIn({}); }
  KeptMeshes(const KeptMeshes&) = delete;
  KeptMeshes& operator=(const KeptMeshes&) = delete;
  std::filesystem::path file() const { return platform::NavMeshFile(folder.path()).path(); }
};

// The corners round the row of rocks, from one side to the other.
std::vector<glm::vec3> PathRound(const platform::NavMesh& mesh) {
  std::vector<glm::vec3> corners;
  EXPECT_TRUE(mesh.FindPath({-3.0F, 0.0F, -8.0F}, {3.0F, 0.0F, 8.0F}, corners));
  return corners;
}

TEST(Navigation, AMeshKeptByOneRunIsReadByTheNextInsteadOfBuiltAgain) {
  KeptMeshes kept;
  std::vector<glm::vec3> built;
  int polygons = 0;
  {
    RockWall w;
    ASSERT_NE(w.ground.surface->navMesh(), nullptr);
    EXPECT_EQ(platform::NavMeshCache::Instance().readCount(), 0);
    built = PathRound(*w.ground.surface->navMesh());
    polygons = w.ground.surface->navMesh()->polygonCount();
  }
  ASSERT_TRUE(std::filesystem::is_regular_file(kept.file()));
  RockWall w;
  const platform::NavMesh* read = w.ground.surface->navMesh();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(platform::NavMeshCache::Instance().readCount(), 1);
  EXPECT_EQ(read->polygonCount(), polygons);
  EXPECT_EQ(PathRound(*read), built);
  // Another map is built, not read, and takes the file's place without a word.
  w.ground.rocks.front()->SetActive(false);
  w.ground.Build();
  ASSERT_NE(w.ground.surface->navMesh(), nullptr);
  EXPECT_EQ(platform::NavMeshCache::Instance().readCount(), 1);
  EXPECT_FALSE(w.t.log.Contains("Navigation mesh file"));
}

TEST(Navigation, ADamagedKeptMeshIsNamedInTheLogBuiltAgainAndKeptWhole) {
  struct Case {
    const char* damage;
    std::function<void(std::string&)> apply;
    const char* logged;
  };
  const std::vector<Case> cases{
      {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }, "is cut short"},
      {"a byte changed", [](std::string& bytes) { bytes[bytes.size() - 7] ^= 0x5A; }, "does not match its checksum"},
      {"another kind of file", [](std::string& bytes) { bytes.replace(0, 4, "PNG!"); }, "is not a navigation mesh file"},
      {"a few bytes", [](std::string& bytes) { bytes.resize(9); }, "is too short for its header"},
  };
  for (const Case& c : cases) {
    KeptMeshes kept;
    {
      RockWall w;
      ASSERT_NE(w.ground.surface->navMesh(), nullptr) << c.damage;
    }
    std::string bytes;
    {
      std::ifstream in(kept.file(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    c.apply(bytes);
    std::ofstream(kept.file(), std::ios::binary | std::ios::trunc) << bytes;
    {
      RockWall w;
      ASSERT_NE(w.ground.surface->navMesh(), nullptr) << c.damage;
      EXPECT_EQ(platform::NavMeshCache::Instance().readCount(), 0) << c.damage;
      EXPECT_TRUE(w.t.log.Contains("Navigation mesh file " + kept.file().string() + " " + c.logged)) << c.damage;
    }
    // The mesh built in its place is kept whole for the run after.
    RockWall w;
    ASSERT_NE(w.ground.surface->navMesh(), nullptr) << c.damage;
    EXPECT_EQ(platform::NavMeshCache::Instance().readCount(), 1) << c.damage;
  }
}

// A folder where the file belongs can be neither read nor replaced: the run
// builds its mesh and says so in one line, not one for each.
TEST(Navigation, AFolderInTheKeptMeshsPlaceIsToldOfOnceAndTheMeshBuilt) {
  KeptMeshes kept;
  std::filesystem::create_directories(kept.file());
  RockWall w;
  ASSERT_NE(w.ground.surface->navMesh(), nullptr);
  EXPECT_EQ(w.t.log.Count("Navigation mesh file " + kept.file().string()), 1U);
  EXPECT_TRUE(w.t.log.Contains("is a folder, not a file; building the mesh again"));
}

// A capsule walker sent through a wall standing across its way at an angle:
// it slides along the wall to the end and never gets into it.
TEST(Navigation, ACapsuleWalkerDrivenAtAWallSlidesAlongItAndNeverIntoIt) {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  t.engine.AddSubsystem(physics);
  testsupport::NavGround ground{glm::vec3(0.0F)};
  platform::GameObject& wall = *platform::GameObject::Create("Wall");
  wall.transform().SetPosition({0.0F, 1.5F, 4.0F});
  wall.transform().SetRotation(glm::angleAxis(glm::radians(30.0F), glm::vec3(0.0F, 1.0F, 0.0F)));
  wall.AddComponent<platform::BoxCollider>().size = {8.0F, 3.0F, 0.4F};
  platform::GameObject& object = *platform::GameObject::Create("Walker");
  auto& capsule = object.AddComponent<platform::CharacterController>();
  capsule.bodiesBlock = false;
  auto& walker = object.AddComponent<platform::NavigationAgent>();
  walker.SetDestination({0.0F, 0.0F, 12.0F});
  const glm::vec3 across = wall.transform().forward();
  float slid = 0.0F;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    t.Tick(1);
    const glm::vec3 at = object.transform().position();
    // Distance from the wall's middle plane, seen from above, beside its length.
    const float off = std::abs(glm::dot(at - wall.transform().position(), across));
    const float along = std::abs(glm::dot(at - wall.transform().position(), wall.transform().right()));
    if (along < 4.0F) {
      EXPECT_GE(off, 0.2F + capsule.radius - 0.01F) << "in the wall on frame " << frame;
    }
    slid = std::max(slid, std::abs(at.x));
  }
  // No navigation mesh: it went straight at the wall and got past it only by sliding.
  EXPECT_GT(slid, 1.0F);
  EXPECT_GT(object.transform().position().z, 4.5F);
  t.engine.RemoveSubsystem(physics);
}

// A walker notes the polygon it stands on so the next step need not look for
// it: the steps must come out as when it is looked for every time, across
// polygons, along the rocks and off the mesh.
TEST(NavMesh, StepsFromANotedPolygonMatchStepsThatLookForIt) {
  RockWall w;
  const platform::NavMesh& mesh = *w.ground.surface->navMesh();
  platform::NavMesh::Step last;
  glm::vec3 at(-6.0F, 0.0F, -6.0F);
  const glm::vec3 step(0.13F, 0.0F, 0.11F);
  for (int i = 0; i < 100; ++i) {
    // Now and then pushed off where the step ended, as a capsule sliding along a rock is.
    if (i % 7 == 3) at.x += 0.05F;
    const glm::vec3 to = at + step;
    const glm::vec3 noted = mesh.MoveAlongSurface(at, to, &last);
    const glm::vec3 looked = mesh.MoveAlongSurface(at, to);
    ASSERT_NEAR(noted.x, looked.x, 1e-4F) << "step " << i;
    ASSERT_NEAR(noted.z, looked.z, 1e-4F) << "step " << i;
    at = noted;
  }
  // It reached the rocks and slid along them on the mesh.
  EXPECT_LT(at.z, -1.0F);
  EXPECT_GT(at.z, -2.5F);
  EXPECT_GT(at.x, 5.0F);
  EXPECT_FALSE(w.ground.InsideRock(at));
}

// Walkers look for those near them in a grid of cells: every one within
// reach must be found, across cell borders and on either side of zero.
TEST(AgentGrid, FindsEveryWalkerWithinReachWhereverTheCellsSplitThem) {
  platform::AgentGrid grid;
  std::vector<glm::vec3> placed;
  for (int i = 0; i < 400; ++i) {
    // A spiral over the cells around the origin, some on cell borders.
    const float angle = 0.7F * static_cast<float>(i);
    const float out = 0.05F * static_cast<float>(i);
    placed.emplace_back(std::cos(angle) * out, 0.0F, std::sin(angle) * out);
    if (i % 10 == 0) placed.back().x = std::round(placed.back().x / platform::AgentGrid::kCell) * platform::AgentGrid::kCell;
  }
  // The grid only hands back the walkers' addresses: stand-in addresses do.
  std::vector<char> walkers(placed.size());
  std::map<const platform::NavigationAgent*, std::size_t> index;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto* walker = reinterpret_cast<const platform::NavigationAgent*>(&walkers[i]);
    index[walker] = i;
    grid.Add(walker, placed[i], 0.5F);
  }
  grid.Sort();
  EXPECT_EQ(grid.widest(), 0.5F);
  for (const glm::vec3 at : {glm::vec3(0.0F), glm::vec3(-2.0F, 0.0F, 3.9F), glm::vec3(7.3F, 0.0F, -6.1F)}) {
    for (const float reach : {0.5F, 1.6F, 4.0F}) {
      std::vector<bool> seen(placed.size(), false);
      grid.ForEachNear(at, reach, [&](const platform::NavigationAgent* agent) { seen[index.at(agent)] = true; });
      for (std::size_t i = 0; i < placed.size(); ++i) {
        if (Flat(placed[i], at) <= reach) {
          EXPECT_TRUE(seen[i]) << "walker " << i << " missed from " << at.x << ", " << at.z;
        }
      }
    }
  }
}

TEST(Navigation, WithoutASurfaceAWalkerGoesStraight) {
  testsupport::TestEngine t;
  platform::GameObject& object = *platform::GameObject::Create("Walker");
  auto& walker = object.AddComponent<platform::NavigationAgent>();
  walker.SetDestination({0.0F, 0.0F, 10.0F});
  t.Advance(1.0F);
  EXPECT_NEAR(object.transform().position().x, 0.0F, 1e-4F);
  EXPECT_NEAR(object.transform().position().z, walker.speed, 0.05F);
}

TEST(NavMesh, GroundlessGeometryMakesNoMeshAndSaysSo) {
  testsupport::TestEngine t;
  EXPECT_EQ(platform::NavMesh::Build({}, {}), nullptr);
  EXPECT_TRUE(t.log.Contains("Navigation mesh: the map has no ground to walk on"));
}

}  // namespace

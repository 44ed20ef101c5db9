#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineSubsystem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "support/TestEngine.h"

namespace {

// Records the physics events its object hears.
class Listener : public platform::Component {
 public:
  std::vector<std::string> events;
  glm::vec3 lastRelativeVelocity{0.0F};
  void OnTriggerEnter(platform::Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
  void OnTriggerStay(platform::Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(platform::Collider& other) override { events.push_back("exit " + other.gameObject().name()); }
  void OnCollisionEnter(const platform::Collision& hit) override {
    events.push_back("hit " + hit.gameObject->name());
    lastRelativeVelocity = hit.relativeVelocity;
    lastPoint = hit.point;
    lastNormal = hit.normal;
  }
  int stays = 0;
  glm::vec3 lastPoint{0.0F};
  glm::vec3 lastNormal{0.0F};
};

// Counts the physics steps, so a test knows how many events to expect.
// Counts the engine's fixed steps from its making to its end.
struct StepCounter : platform::EngineSubsystem {
  explicit StepCounter(platform::Engine& engine) : engine_(engine) { engine_.AddSubsystem(*this); }
  ~StepCounter() override { engine_.RemoveSubsystem(*this); }
  StepCounter(const StepCounter&) = delete;
  StepCounter& operator=(const StepCounter&) = delete;
  void FixedStep(float /*seconds*/) override { ++steps; }

  int steps = 0;

 private:
  platform::Engine& engine_;
};

// A kinematic character: a body on the root, its colliders on child parts.
platform::GameObject& Character(const char* name, const glm::vec3& at) {
  platform::GameObject& root = *platform::GameObject::Create(name);
  root.transform().SetPosition(at);
  root.AddComponent<platform::Rigidbody>().isKinematic = true;
  platform::GameObject& torso = *platform::GameObject::Create("Torso", &root);
  torso.transform().SetLocalPosition({0.0F, 1.0F, 0.0F});
  torso.AddComponent<platform::BoxCollider>().size = {0.8F, 1.0F, 0.5F};
  return root;
}

struct World {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  World() { t.engine.AddSubsystem(physics); }
  ~World() { t.engine.RemoveSubsystem(physics); }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static platform::BoxCollider& Box(const char* name, const glm::vec3& at, const glm::vec3& size) {
    platform::GameObject& object = *platform::GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.size = size;
    return box;
  }
};

TEST(PhysicsWorld, RayHitsTheNearestSolidColliderWithPointNormalAndDistance) {
  World w;
  World::Box("Near", {0, 0, 10}, glm::vec3(2.0F));
  World::Box("Far", {0, 0, 20}, glm::vec3(2.0F));
  World::Box("Trigger", {0, 0, 5}, glm::vec3(2.0F)).isTrigger = true;
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance, 9.0F, 1e-3F);
  EXPECT_NEAR(hit.point.z, 9.0F, 1e-3F);
  EXPECT_NEAR(hit.normal.z, -1.0F, 1e-3F);
  ASSERT_TRUE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0F, platform::Physics::kDefaultRaycastLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Trigger");
  EXPECT_FALSE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.0F));
}

TEST(PhysicsWorld, RaysSkipIgnoredLayersDeactivatedObjectsAndTheShootersOwnBody) {
  World w;
  auto& near = World::Box("Near", {0, 0, 10}, glm::vec3(2.0F));
  World::Box("Far", {0, 0, 20}, glm::vec3(2.0F));
  platform::RaycastHit hit;
  near.layer = platform::Collider::kIgnoreRaycastLayer;
  ASSERT_TRUE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  near.layer = platform::Collider::kDefaultLayer;
  ASSERT_TRUE(platform::Physics::RaycastIgnoring({0, 0, 0}, {0, 0, 1}, hit, 100.0F, near.gameObject()));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  near.gameObject().SetActive(false);
  ASSERT_TRUE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
}

TEST(PhysicsWorld, CollidersFollowTheirObjects) {
  World w;
  auto& box = World::Box("Box", {0, 0, 10}, glm::vec3(2.0F));
  box.transform().SetPosition({50, 0, 10});
  w.t.Tick(2);
  platform::RaycastHit hit;
  EXPECT_FALSE(platform::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_TRUE(platform::Physics::Raycast({50, 0, 0}, {0, 0, 1}, hit));
}


// Colliders of one size share their Bullet shape; each still answers for its
// own place and size, and one resized or scaled after the others is its own size.
TEST(PhysicsWorld, CollidersOfOneSizeEachTakeRaysAtTheirOwnPlaceAndSize) {
  World w;
  auto& left = World::Box("Left", {-5, 0, 10}, glm::vec3(2.0F));
  auto& right = World::Box("Right", {5, 0, 10}, glm::vec3(2.0F));
  platform::GameObject& ball = *platform::GameObject::Create("Ball");
  ball.transform().SetPosition({0, 0, 10});
  ball.AddComponent<platform::SphereCollider>().radius = 1.0F;  // the box's numbers, another kind
  platform::RaycastHit hit;
  const auto distanceAlong = [&hit](float x) {
    return platform::Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit) ? hit.distance : -1.0F;
  };
  EXPECT_NEAR(distanceAlong(-5.0F), 9.0F, 1e-3F);
  EXPECT_EQ(hit.collider, &left);
  EXPECT_NEAR(distanceAlong(5.0F), 9.0F, 1e-3F);
  EXPECT_EQ(hit.collider, &right);
  EXPECT_NEAR(distanceAlong(0.6F), 10.0F - std::sqrt(1.0F - 0.36F), 1e-3F);  // round, not square

  right.size = glm::vec3(6.0F);
  w.t.Tick(2);
  EXPECT_NEAR(distanceAlong(5.0F), 7.0F, 1e-3F);
  EXPECT_NEAR(distanceAlong(-5.0F), 9.0F, 1e-3F);
  left.transform().SetLocalScale(glm::vec3(0.5F));
  w.t.Tick(2);
  EXPECT_NEAR(distanceAlong(-5.0F), 9.5F, 1e-3F);
  EXPECT_NEAR(distanceAlong(5.0F), 7.0F, 1e-3F);

  // The last box of a size gone, a new one of that size still gets its shape.
  platform::Object::Destroy(&left.gameObject());
  platform::Object::Destroy(&right.gameObject());
  w.t.Tick(2);
  EXPECT_NEAR(distanceAlong(-5.0F), -1.0F, 1e-3F);
  World::Box("Again", {-5, 0, 10}, glm::vec3(6.0F));
  EXPECT_NEAR(distanceAlong(-5.0F), 7.0F, 1e-3F);
}
TEST(PhysicsWorld, DynamicSphereFallsOntoABoxAndReportsTheHitWithItsSpeed) {
  World w;
  World::Box("Floor", {0, -0.5F, 0}, {20, 1, 20});
  platform::GameObject& ball = *platform::GameObject::Create("Ball");
  ball.transform().SetPosition({0, 5, 0});
  ball.AddComponent<platform::SphereCollider>().radius = 0.5F;
  ball.AddComponent<platform::Rigidbody>();
  auto& ears = ball.AddComponent<Listener>();
  w.t.Advance(3.0F);
  EXPECT_NEAR(ball.transform().position().y, 0.5F, 0.1F);
  ASSERT_FALSE(ears.events.empty());
  EXPECT_EQ(ears.events.front(), "hit Floor");
  // The floor stands still; the ball came down on it.
  EXPECT_GT(ears.lastRelativeVelocity.y, 3.0F);
}

TEST(PhysicsWorld, TriggerReportsEnterStayAndExitAsABodyPassesThrough) {
  World w;
  auto& zone = World::Box("Zone", {0, 0, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  auto& zoneEars = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.transform().SetPosition({0, 0, -10});
  walker.AddComponent<platform::SphereCollider>().radius = 0.5F;
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  auto& walkerEars = walker.AddComponent<Listener>();
  w.t.Tick(3);
  walker.transform().SetPosition({0, 0, 0});
  w.t.Tick(6);
  walker.transform().SetPosition({0, 0, 10});
  w.t.Tick(3);
  EXPECT_EQ(zoneEars.events, (std::vector<std::string>{"enter Walker", "exit Walker"}));
  EXPECT_EQ(walkerEars.events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
  EXPECT_GE(zoneEars.stays, 2);
}

TEST(PhysicsWorld, AStayHandlerHearsEveryStepWhileNeighboursWithoutOneAreSkipped) {
  World w;
  StepCounter counter(w.t.engine);
  auto& zone = World::Box("Zone", {0, 0, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  // A component that handles nothing sits before the listener on the same object.
  zone.gameObject().AddComponent<platform::Rigidbody>().isKinematic = true;
  auto& ears = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.AddComponent<platform::SphereCollider>().radius = 0.5F;
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  w.t.Tick(120);
  ASSERT_GT(counter.steps, 50);
  EXPECT_EQ(ears.events, (std::vector<std::string>{"enter Walker"}));
  // The first step enters; every later one stays.
  EXPECT_EQ(ears.stays, counter.steps - 1);
}

// Pairs no one hears staying make no Stay events; a handler that arrives
// while the pair goes on touching hears from the next step on.
TEST(PhysicsWorld, AStayHandlerAddedWhileAPairTouchesHearsEveryLaterStep) {
  World w;
  auto& zone = World::Box("Zone", {0, 0, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.AddComponent<platform::SphereCollider>().radius = 0.5F;
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  w.t.Tick(10);
  StepCounter counter(w.t.engine);
  auto& ears = zone.gameObject().AddComponent<Listener>();
  w.t.Tick(30);
  ASSERT_GT(counter.steps, 20);
  EXPECT_TRUE(ears.events.empty());
  EXPECT_EQ(ears.stays, counter.steps);
}

// Both sides moving every step: the pair is found in the step they first
// overlap, not later, and ends in the step they part.
TEST(PhysicsWorld, AMovingTriggerAndAMovingBodyMeetInTheStepTheyOverlap) {
  World w;
  platform::GameObject& zone = *platform::GameObject::Create("Zone");
  zone.AddComponent<platform::Rigidbody>().isKinematic = true;
  auto& box = zone.AddComponent<platform::BoxCollider>();
  box.size = glm::vec3(1.0F);
  box.isTrigger = true;
  auto& ears = zone.AddComponent<Listener>();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.AddComponent<platform::SphereCollider>().radius = 0.5F;
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  // The centres close by 0.5 a frame from 10.25 apart; the shapes overlap while they are under 1 apart.
  std::vector<std::size_t> heard;
  for (int frame = 0; frame < 36; ++frame) {
    const float gap = 10.25F - 0.5F * static_cast<float>(frame);
    zone.transform().SetPosition({-gap / 2.0F, 0, 0});
    walker.transform().SetPosition({gap / 2.0F, 0, 0});
    w.t.Tick(1);
    heard.push_back(ears.events.size());
  }
  // 0.75 apart at frame 19 first; still 0.75 (crossed over) at frame 22; 1.25 at frame 23.
  EXPECT_EQ(heard[18], 0U);
  EXPECT_EQ(heard[19], 1U);
  EXPECT_EQ(heard[22], 1U);
  EXPECT_EQ(heard[23], 2U);
  EXPECT_EQ(ears.events, (std::vector<std::string>{"enter Walker", "exit Walker"}));
}

// Three bodies in one zone: one stays, one steps just out of its shape (their
// boxes still meet) and one goes far off; the two come back later. Each pair
// keeps its own account: a Stay every step inside, one Exit, one new Enter.
TEST(PhysicsWorld, EachBodyInAZoneHearsItsOwnStaysAndExitHoweverFarItLeaves) {
  World w;
  platform::GameObject& zone = *platform::GameObject::Create("Zone");
  auto& sphere = zone.AddComponent<platform::SphereCollider>();
  sphere.radius = 2.0F;
  sphere.isTrigger = true;
  struct Walker {
    const char* name;
    glm::vec3 inside;
    glm::vec3 away;
    Listener* ears = nullptr;
    platform::GameObject* object = nullptr;
  };
  // 2.6 from the centre along the diagonal: 0.1 clear of the zone, inside its box.
  const glm::vec3 justOut = glm::normalize(glm::vec3(1.0F)) * 2.6F;
  std::vector<Walker> walkers = {{"Stayer", {0, 0, 0}, {0, 0, 0}},
                                 {"Nearby", {1, 0, 0}, justOut},
                                 {"Leaver", {0, 0, 1}, {20, 0, 0}}};
  for (Walker& walker : walkers) {
    walker.object = platform::GameObject::Create(walker.name);
    walker.object->transform().SetPosition(walker.inside);
    walker.object->AddComponent<platform::SphereCollider>().radius = 0.5F;
    walker.object->AddComponent<platform::Rigidbody>().isKinematic = true;
    walker.ears = &walker.object->AddComponent<Listener>();
  }
  StepCounter counter(w.t.engine);
  w.t.Tick(10);
  const int stepsIn = counter.steps;
  for (Walker& walker : walkers) walker.object->transform().SetPosition(walker.away);
  w.t.Tick(10);
  for (const Walker& walker : walkers) {
    if (walker.inside == walker.away) continue;
    EXPECT_EQ(walker.ears->events, (std::vector<std::string>{"enter Zone", "exit Zone"})) << walker.name;
    EXPECT_EQ(walker.ears->stays, stepsIn - 1) << walker.name;
  }
  for (Walker& walker : walkers) walker.object->transform().SetPosition(walker.inside);
  w.t.Tick(10);
  for (const Walker& walker : walkers) {
    const bool left = walker.inside != walker.away;
    EXPECT_EQ(walker.ears->events.size(), left ? 3U : 1U) << walker.name;
    EXPECT_EQ(walker.ears->events.back(), "enter Zone") << walker.name;
  }
  EXPECT_EQ(walkers[0].ears->stays, counter.steps - 1);
}

// A collider that leaves the world inside a zone ends its touch without an
// exit, as one that is destroyed does; back, it starts a new one: the zone
// hears it enter again and stay from then on.
TEST(PhysicsWorld, AColliderSwitchedOffInAZoneEntersItAgainWhenSwitchedOn) {
  World w;
  auto& zone = World::Box("Zone", {0, 0, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  auto& ears = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.AddComponent<platform::SphereCollider>().radius = 0.5F;
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  w.t.Tick(5);
  walker.SetActive(false);
  w.t.Tick(5);
  const int staysWhileAway = ears.stays;
  w.t.Tick(5);
  EXPECT_EQ(ears.stays, staysWhileAway);
  walker.SetActive(true);
  StepCounter counter(w.t.engine);
  w.t.Tick(10);
  EXPECT_EQ(ears.events, (std::vector<std::string>{"enter Walker", "enter Walker"}));
  EXPECT_EQ(ears.stays - staysWhileAway, counter.steps - 1);
}

TEST(PhysicsWorld, TriggersFireOnTheShapesNotTheirBounds) {
  // A sphere of radius 1 and a ball of radius 0.5 along the diagonal, where
  // the boxes around them overlap well before the shapes do.
  struct Case {
    float gap;  // between the surfaces; negative when they overlap
    bool enters;
  };
  for (const Case c : {Case{0.1F, false}, Case{-0.1F, true}, Case{0.6F, false}, Case{-1.0F, true}}) {
    World w;
    platform::GameObject& zone = *platform::GameObject::Create("Zone");
    auto& sphere = zone.AddComponent<platform::SphereCollider>();
    sphere.radius = 1.0F;
    sphere.isTrigger = true;
    auto& ears = zone.AddComponent<Listener>();
    platform::GameObject& ball = *platform::GameObject::Create("Ball");
    ball.transform().SetPosition(glm::normalize(glm::vec3(1.0F, 1.0F, 1.0F)) * (1.5F + c.gap));
    ball.AddComponent<platform::SphereCollider>().radius = 0.5F;
    ball.AddComponent<platform::Rigidbody>().isKinematic = true;
    w.t.Tick(3);
    EXPECT_EQ(!ears.events.empty(), c.enters) << "gap " << c.gap;
  }
}

TEST(PhysicsWorld, ACollisionCarriesTheContactPointAndTheNormalTowardEachSide) {
  World w;
  auto& floor = World::Box("Floor", {0, -0.5F, 0}, {20, 1, 20});
  auto& floorEars = floor.gameObject().AddComponent<Listener>();
  floor.gameObject().AddComponent<platform::Rigidbody>().isKinematic = true;
  platform::GameObject& ball = *platform::GameObject::Create("Ball");
  ball.transform().SetPosition({3, 2, -2});
  ball.AddComponent<platform::SphereCollider>().radius = 0.5F;
  ball.AddComponent<platform::Rigidbody>();
  auto& ballEars = ball.AddComponent<Listener>();
  w.t.Advance(2.0F);
  ASSERT_FALSE(ballEars.events.empty());
  EXPECT_EQ(ballEars.events.front(), "hit Floor");
  EXPECT_NEAR(glm::distance(ballEars.lastPoint, glm::vec3(3, 0, -2)), 0.0F, 0.05F);
  EXPECT_NEAR(glm::distance(ballEars.lastNormal, glm::vec3(0, 1, 0)), 0.0F, 1e-3F);
  ASSERT_FALSE(floorEars.events.empty());
  EXPECT_EQ(floorEars.events.front(), "hit Ball");
  EXPECT_NEAR(glm::distance(floorEars.lastPoint, ballEars.lastPoint), 0.0F, 1e-5F);
  EXPECT_NEAR(glm::distance(floorEars.lastNormal, glm::vec3(0, -1, 0)), 0.0F, 1e-3F);
}

TEST(PhysicsWorld, AStaticColliderMovedAfterItWasBuiltStillStopsABodyWhereItNowIs) {
  World w;
  auto& floor = World::Box("Floor", {50, -0.5F, 0}, {4, 1, 4});
  w.t.Tick(3);
  floor.transform().SetPosition({0, 1.5F, 0});
  platform::GameObject& ball = *platform::GameObject::Create("Ball");
  ball.transform().SetPosition({0, 5, 0});
  ball.AddComponent<platform::SphereCollider>().radius = 0.5F;
  ball.AddComponent<platform::Rigidbody>();
  auto& ears = ball.AddComponent<Listener>();
  w.t.Advance(2.0F);
  EXPECT_NEAR(ball.transform().position().y, 2.5F, 0.1F);
  EXPECT_EQ(ears.events, (std::vector<std::string>{"hit Floor"}));
}

// A prop follows any transform above it that moves, however deep, and one
// set again to where it already is stays where it was.
TEST(PhysicsWorld, APropMovedThroughAParentStillStopsABodyWhereItNowIs) {
  for (const int moved : {1, 2, 3}) {
    World w;
    platform::GameObject& top = *platform::GameObject::Create("Top");
    platform::GameObject& middle = *platform::GameObject::Create("Middle", &top);
    auto& floor = World::Box("Floor", {50, -0.5F, 0}, {4, 1, 4});
    floor.transform().SetParent(&middle.transform());
    w.t.Tick(3);
    platform::Transform& mover = moved == 1 ? floor.transform() : moved == 2 ? middle.transform() : top.transform();
    mover.SetPosition(mover.position() + glm::vec3(-50.0F, 2.0F, 0.0F));
    w.t.Tick(1);
    top.transform().SetPosition(top.transform().position());
    platform::GameObject& ball = *platform::GameObject::Create("Ball");
    ball.transform().SetPosition({0, 5, 0});
    ball.AddComponent<platform::SphereCollider>().radius = 0.5F;
    ball.AddComponent<platform::Rigidbody>();
    auto& ears = ball.AddComponent<Listener>();
    w.t.Advance(2.0F);
    EXPECT_NEAR(ball.transform().position().y, 2.5F, 0.1F) << "moved level " << moved;
    EXPECT_EQ(ears.events, (std::vector<std::string>{"hit Floor"})) << "moved level " << moved;
  }
}

// A body part's broadphase box is larger than the part: inside a turned zone
// the part stays while only that box reaches out, and leaves with its shape.
TEST(PhysicsWorld, APartInATurnedZoneStaysUntilItsShapeLeaves) {
  World w;
  StepCounter counter(w.t.engine);
  // A square turned 45 degrees: its corner on the x axis is 3 * sqrt(2), about 4.24, out.
  auto& zone = World::Box("Zone", {0, 1, 0}, glm::vec3(6.0F));
  zone.isTrigger = true;
  zone.transform().SetRotation(glm::angleAxis(glm::radians(45.0F), glm::vec3(0.0F, 1.0F, 0.0F)));
  platform::GameObject& body = Character("Body", {0, 0, 0});
  auto& ears = body.transform().GetChild(0)->gameObject().AddComponent<Listener>();
  w.t.Tick(2);
  ASSERT_EQ(ears.events, (std::vector<std::string>{"enter Zone"}));
  ears.events.clear();
  // The torso's near edge is 0.4 short of its centre: it leaves once that passes the corner.
  float leftAt = 0.0F;
  for (int step = 1; step <= 55 && leftAt == 0.0F; ++step) {
    const float x = 0.1F * static_cast<float>(step);
    body.transform().SetPosition({x, 0, 0});
    const int stays = ears.stays;
    const int steps = counter.steps;
    w.t.Tick(1);
    if (ears.events.empty()) {
      EXPECT_EQ(ears.stays - stays, counter.steps - steps) << x;
      continue;
    }
    EXPECT_EQ(ears.events, (std::vector<std::string>{"exit Zone"})) << x;
    leftAt = x;
  }
  // Heard at the next step after it crossed, which may be a frame later.
  EXPECT_GT(leftAt - 0.4F, 3.0F * std::sqrt(2.0F));
  EXPECT_LT(leftAt - 0.4F, 3.0F * std::sqrt(2.0F) + 0.25F);
}

TEST(PhysicsWorld, BodyPartsTakeRaysAndTriggersButNotTheGroundOrEachOther) {
  World w;
  platform::GameObject& ground = *platform::GameObject::Create("Ground");
  ground.transform().SetPosition({-10, 0, -10});
  auto& terrain = ground.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 3;
  terrain.size = 20.0F;
  terrain.heights.assign(9, 0.0F);
  ground.SetActive(false);
  ground.SetActive(true);
  auto& zone = World::Box("Zone", {0, 1, 0}, glm::vec3(6.0F));
  zone.isTrigger = true;
  auto& zoneEars = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& first = Character("First", {0, 0, 0});
  platform::GameObject& second = Character("Second", {0.2F, 0, 0});
  auto& firstEars = first.transform().GetChild(0)->gameObject().AddComponent<Listener>();
  w.t.Tick(6);
  EXPECT_EQ(firstEars.events, (std::vector<std::string>{"enter Zone"}));
  EXPECT_EQ(zoneEars.events.size(), 2U);
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast({0, 1, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->transform().parent(), &first.transform());
  // A dead body lying in the way is met by the living.
  second.GetComponent<platform::Rigidbody>()->detectKinematicContacts = true;
  second.transform().SetPosition({0.3F, 0, 0});
  w.t.Tick(3);
  EXPECT_EQ(firstEars.events, (std::vector<std::string>{"enter Zone", "hit Torso"}));
}

// A living part and a dead body's part touch, lie still, part and touch
// again: the second touch is heard too, whether they parted by a hair (the
// boxes round their shapes still meet), a little (their boxes in the
// broadphase still meet) or far; staying in touch is heard once.
TEST(PhysicsWorld, KinematicBodiesThatPartAndTouchAgainHearEachTouch) {
  for (const float apart : {0.02F, 0.3F, 10.0F}) {
    World w;
    platform::GameObject& living = Character("Living", {0, 0, 0});
    platform::GameObject& dead = Character("Dead", {0.5F, 0, 0});
    dead.GetComponent<platform::Rigidbody>()->detectKinematicContacts = true;
    auto& ears = living.transform().GetChild(0)->gameObject().AddComponent<Listener>();
    w.t.Tick(6);
    EXPECT_EQ(ears.events, (std::vector<std::string>{"hit Torso"})) << apart;
    // The torsos are 0.8 wide: 0.8 + apart between their centres leaves that gap.
    dead.transform().SetPosition({0.8F + apart, 0, 0});
    w.t.Tick(6);
    EXPECT_EQ(ears.events.size(), 1U) << apart;
    dead.transform().SetPosition({0.5F, 0, 0});
    w.t.Tick(6);
    EXPECT_EQ(ears.events, (std::vector<std::string>{"hit Torso", "hit Torso"})) << apart;
  }
}

// A crowd built in one batch, row by row, grows the broadphase past the size
// at which it is rebuilt, several times over: every member still meets the
// zone it stands in, and no other, and a ray along each row finds its first.
TEST(PhysicsWorld, ACrowdBuiltInOneGoMeetsTheZonesItStandsInAndTakesRays) {
  World w;
  constexpr int kRows = 12;
  constexpr int kColumns = 60;
  auto& zone = World::Box("Zone", {30, 1, 0}, {20, 4, 200});
  zone.isTrigger = true;
  auto& ears = zone.gameObject().AddComponent<Listener>();
  w.t.engine.BeginBuild();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Character("Member", {static_cast<float>(column), 0.0F, static_cast<float>(row) * 3.0F});
    }
  }
  w.t.engine.EndBuild();
  w.t.Tick(2);
  // The zone spans x 20 to 40 and a torso 0.8: columns 20 to 40 reach into it.
  EXPECT_EQ(ears.events.size(), static_cast<std::size_t>(kRows * 21));
  EXPECT_TRUE(std::all_of(ears.events.begin(), ears.events.end(), [](const std::string& e) { return e == "enter Torso"; }));
  for (int row = 0; row < kRows; ++row) {
    platform::RaycastHit hit;
    const float z = static_cast<float>(row) * 3.0F;
    ASSERT_TRUE(platform::Physics::Raycast({-10, 1, z}, {1, 0, 0}, hit)) << row;
    EXPECT_NEAR(hit.point.x, -0.4F, 1e-3F) << row;
    EXPECT_NEAR(hit.collider->transform().position().z, z, 1e-3F) << row;
  }
}

// A moving body part keeps a broadphase box larger than itself, moved only
// now and then: rays and triggers must still go by the part where it is now.
TEST(PhysicsWorld, ABodyPartMovedALittleIsHitWhereItIsNowAndNotWhereItWas) {
  World w;
  auto& zone = World::Box("Zone", {0.75F, 1, 0}, {0.4F, 4, 4});
  zone.isTrigger = true;
  platform::GameObject& body = Character("Body", {0, 0, 0});
  auto& ears = body.transform().GetChild(0)->gameObject().AddComponent<Listener>();
  w.t.Tick(2);
  // The torso spans x -0.4 to 0.4; the zone starts at x 0.55.
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast({0.35F, 1, -10}, {0, 0, 1}, hit));
  EXPECT_TRUE(ears.events.empty());
  for (const float x : {0.05F, 0.1F, 0.2F}) {
    body.transform().SetPosition({x, 0, 0});
    w.t.Tick(1);
    EXPECT_TRUE(platform::Physics::Raycast({x + 0.35F, 1, -10}, {0, 0, 1}, hit)) << x;
    EXPECT_FALSE(platform::Physics::Raycast({x - 0.45F, 1, -10}, {0, 0, 1}, hit)) << x;
    // It reaches into the zone only at the last step, and hears so then.
    EXPECT_EQ(ears.events.size(), x > 0.15F ? 1U : 0U) << x;
  }
}

// A body that joins over colliders already in the world takes them as its
// parts, however deep they sit under it and whatever they went through before,
// so the zone they stand in hears them; without the body it hears nothing.
struct LateBodyCase {
  const char* name;
  bool throughEmptyObject;  // the collider sits on a grandchild, under an object without one
  bool toggledFirst;        // the collider left the world and came back before the body joined
};

class LateBody : public testing::TestWithParam<LateBodyCase> {};

TEST_P(LateBody, TakesTheCollidersAlreadyUnderIt) {
  World w;
  auto& zone = World::Box("Zone", {0, 1, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  auto& ears = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& root = *platform::GameObject::Create("Root");
  platform::GameObject* holder = &root;
  if (GetParam().throughEmptyObject) holder = platform::GameObject::Create("Arm", &root);
  platform::GameObject& part = *platform::GameObject::Create("Part", holder);
  part.transform().SetLocalPosition({0, 1, 0});
  auto& box = part.AddComponent<platform::BoxCollider>();
  if (GetParam().toggledFirst) {
    part.SetActive(false);
    part.SetActive(true);
  }
  w.t.Tick(3);
  EXPECT_TRUE(ears.events.empty());
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  w.t.Tick(3);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_EQ(ears.events, (std::vector<std::string>{"enter Part"}));
}

INSTANTIATE_TEST_SUITE_P(PhysicsWorld, LateBody,
                         testing::Values(LateBodyCase{"OnAChild", false, false},
                                         LateBodyCase{"UnderAnObjectWithoutColliders", true, false},
                                         LateBodyCase{"AfterLeavingAndComingBack", true, true}),
                         [](const testing::TestParamInfo<LateBodyCase>& param) { return std::string(param.param.name); });

TEST(PhysicsWorld, IgnoredPairsStopReportingAtOnce) {
  World w;
  auto& zone = World::Box("Zone", {0, 0, 0}, glm::vec3(4.0F));
  zone.isTrigger = true;
  auto& ears = zone.gameObject().AddComponent<Listener>();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  auto& sphere = walker.AddComponent<platform::SphereCollider>();
  walker.AddComponent<platform::Rigidbody>().isKinematic = true;
  w.t.Tick(3);
  platform::Physics::IgnoreCollision(zone, sphere);
  EXPECT_TRUE(platform::Physics::IsIgnoringCollision(sphere, zone));
  const int before = ears.stays;
  w.t.Tick(6);
  EXPECT_EQ(ears.stays, before);
}

TEST(PhysicsWorld, TerrainHeightMatchesWhatARayFinds) {
  World w;
  platform::GameObject& ground = *platform::GameObject::Create("Ground");
  ground.transform().SetPosition({-10, 0, -10});
  auto& terrain = ground.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 5;
  terrain.size = 20.0F;
  for (int z = 0; z < 5; ++z) {
    for (int x = 0; x < 5; ++x) terrain.heights.push_back(static_cast<float>(x) * 0.5F + static_cast<float>(z * z) * 0.2F);
  }
  ground.SetActive(false);
  ground.SetActive(true);
  for (const glm::vec2 at : {glm::vec2(0.0F, 0.0F), glm::vec2(3.3F, -6.1F), glm::vec2(-8.0F, 7.5F)}) {
    platform::RaycastHit hit;
    ASSERT_TRUE(platform::Physics::Raycast({at.x, 50.0F, at.y}, {0, -1, 0}, hit)) << at.x << "," << at.y;
    EXPECT_NEAR(hit.point.y, terrain.HeightAt(at.x, at.y), 0.02F) << at.x << "," << at.y;
  }
}

// A walker at the origin facing +Z, its feet on a flat floor at height 0.
struct Walk {
  World w;
  platform::GameObject& walker;
  platform::CharacterController& controller;
  Walk()
      : walker(*platform::GameObject::Create("Walker")),
        controller(walker.AddComponent<platform::CharacterController>()) {
    World::Box("Floor", {0, -0.5F, 0}, {60, 1, 60});
    w.t.Tick(1);
  }
  // Drives the walker for `frames` frames; false when it ever ended a frame inside `obstacle`.
  bool Drive(const glm::vec3& velocity, int frames, const platform::Collider* obstacle = nullptr) {
    bool clear = true;
    for (int frame = 0; frame < frames; ++frame) {
      controller.SimpleMove(velocity);
      w.t.Tick(1);
      if (obstacle != nullptr) clear = clear && !Overlaps(*obstacle);
    }
    return clear;
  }
  // The capsule's axis against a post's axis or a box's footprint, seen from above.
  bool Overlaps(const platform::Collider& obstacle) const {
    const glm::vec3 at = walker.transform().position();
    const glm::vec3 centre = obstacle.transform().position();
    if (const auto* post = dynamic_cast<const platform::CapsuleCollider*>(&obstacle)) {
      return glm::length(glm::vec2(at.x - centre.x, at.z - centre.z)) < controller.radius + post->radius - 0.01F;
    }
    // Points along the capsule's axis against the box.
    const auto& box = static_cast<const platform::BoxCollider&>(obstacle);
    const float r = controller.radius;
    for (float y = at.y + r; y <= at.y + controller.height - r + 1e-4F; y += 0.05F) {
      const glm::vec3 outside = glm::max(glm::abs(glm::vec3(at.x, y, at.z) - centre) - box.size * 0.5F, glm::vec3(0.0F));
      if (glm::length(outside) < r - 0.01F) return true;
    }
    return false;
  }
};

platform::CapsuleCollider& Post(const glm::vec3& at, float radius) {
  platform::GameObject& post = *platform::GameObject::Create("Post");
  post.transform().SetPosition(at);
  auto& capsule = post.AddComponent<platform::CapsuleCollider>();
  capsule.radius = radius;
  capsule.height = 4.0F;
  return capsule;
}

TEST(CharacterController, SlidesRoundAThinPostOffItsPathInsteadOfPassingThroughIt) {
  Walk walk;
  // 0.2 m beside the walker's line: the 0.4 m capsule must go round it.
  const auto& post = Post({0.2F, 0.0F, 3.0F}, 0.1F);
  EXPECT_TRUE(walk.Drive({0, 0, 3}, 150, &post));
  const glm::vec3 at = walk.walker.transform().position();
  EXPECT_GT(at.z, 5.0F);  // it got past
  EXPECT_LT(at.x, -0.2F);  // by stepping aside, away from the post
  EXPECT_NEAR(at.y, 0.0F, 0.05F);
}

TEST(CharacterController, StopsAtAWallItWalksIntoAndSlidesAlongOneItMeetsAtAnAngle) {
  Walk walk;
  const auto& wall = World::Box("Wall", {0, 1.5F, 3}, {20, 3, 0.5F});
  walk.w.t.Tick(1);
  EXPECT_TRUE(walk.Drive({0, 0, 4}, 90, &wall));
  EXPECT_NEAR(walk.walker.transform().position().z, 3.0F - 0.25F - walk.controller.radius, 0.05F);
  EXPECT_NEAR(walk.walker.transform().position().x, 0.0F, 0.01F);
  // At 45 degrees it keeps the part of its speed along the wall.
  EXPECT_TRUE(walk.Drive({2, 0, 2}, 60, &wall));
  EXPECT_NEAR(walk.walker.transform().position().x, 2.0F, 0.2F);
  EXPECT_NEAR(walk.walker.transform().position().z, 3.0F - 0.25F - walk.controller.radius, 0.05F);
}

TEST(CharacterController, ClimbsStepsUpToItsStepOffsetAndStopsAtHigherOnes) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.2F, true}, Case{0.45F, true}, Case{0.7F, false}, Case{1.5F, false}}) {
    Walk walk;
    const auto& step = World::Box("Step", {0, c.height * 0.5F, 4}, {6, c.height, 4});
    walk.w.t.Tick(1);
    EXPECT_TRUE(walk.Drive({0, 0, 3}, 90, &step)) << c.height;
    const glm::vec3 at = walk.walker.transform().position();
    if (c.climbs) {
      EXPECT_NEAR(at.y, c.height, 0.05F) << c.height;
      EXPECT_GT(at.z, 3.0F) << c.height;
      EXPECT_TRUE(walk.controller.isGrounded()) << c.height;
    } else {
      EXPECT_NEAR(at.y, 0.0F, 0.05F) << c.height;
      EXPECT_LT(at.z, 2.0F - walk.controller.radius + 0.05F) << c.height;
    }
  }
}

TEST(CharacterController, WalksUpSlopesUpToItsLimitAndNotSteeperOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{20.0F, true}, Case{40.0F, true}, Case{55.0F, false}, Case{70.0F, false}}) {
    World w;
    // A ramp rising along +Z from z = 1.
    platform::GameObject& ground = *platform::GameObject::Create("Ramp");
    ground.transform().SetPosition({-10, 0, -9});
    auto& terrain = ground.AddComponent<platform::TerrainCollider>();
    terrain.resolution = 21;
    terrain.size = 20.0F;
    for (int z = 0; z < 21; ++z) {
      for (int x = 0; x < 21; ++x) {
        terrain.heights.push_back(std::max(0.0F, static_cast<float>(z - 10)) * std::tan(glm::radians(c.degrees)));
      }
    }
    ground.SetActive(false);
    ground.SetActive(true);
    platform::GameObject& walker = *platform::GameObject::Create("Walker");
    auto& controller = walker.AddComponent<platform::CharacterController>();
    for (int frame = 0; frame < 120; ++frame) {
      controller.SimpleMove({0, 0, 2});
      w.t.Tick(1);
    }
    const glm::vec3 at = walker.transform().position();
    EXPECT_EQ(at.y > 1.0F, c.climbs) << c.degrees << " degrees, at " << at.y;
    // The rounded bottom rests on a slope a little above the ground under the axis.
    const float rest = controller.radius * (1.0F / std::cos(glm::radians(std::min(c.degrees, 40.0F))) - 1.0F);
    EXPECT_GE(at.y, terrain.HeightAt(at.x, at.z) - 0.05F) << c.degrees << " degrees";
    EXPECT_LE(at.y, terrain.HeightAt(at.x, at.z) + rest + 0.05F) << c.degrees << " degrees";
  }
}

TEST(CharacterController, AWalkerPlacedInsideAColliderIsPushedOutOfIt) {
  Walk walk;
  auto& post = Post({0.3F, 0.0F, 0.0F}, 0.3F);
  walk.w.t.Tick(1);
  EXPECT_TRUE(walk.Drive({0, 0, 0}, 2, &post));
  EXPECT_LT(walk.walker.transform().position().x, 0.3F - 0.3F - walk.controller.radius + 0.02F);
}

// A walker that does not move is not checked for overlaps every move, so a
// prop that comes onto it must still push it out, and one that walks itself
// away (teleported by the game) too.
TEST(CharacterController, AStandingWalkerIsPushedOutOfAPropMovedOntoIt) {
  Walk walk;
  walk.controller.bodiesBlock = false;
  auto& post = Post({3.0F, 0.0F, 0.0F}, 0.3F);
  EXPECT_TRUE(walk.Drive({0, 0, 0}, 3, &post));
  post.transform().SetPosition({0.3F, 0.0F, 0.0F});
  walk.w.t.Tick(1);
  EXPECT_TRUE(walk.Drive({0, 0, 0}, 2, &post));
  EXPECT_LT(walk.walker.transform().position().x, 0.3F - 0.3F - walk.controller.radius + 0.02F);
  walk.walker.transform().SetPosition({0.4F, 0.0F, 0.0F});
  EXPECT_TRUE(walk.Drive({0, 0, 0}, 1, &post));
}

// Without bodies in its way a walker on open ground tests its sweeps against
// the ground alone; a wall put in its path later must still stop it.
class WalkerOnASlope : public testing::TestWithParam<bool> {};

TEST_P(WalkerOnASlope, WalksUpItAndStandsOnItButIsStoppedByAWall) {
  World w;
  platform::GameObject& ground = *platform::GameObject::Create("Ground");
  ground.transform().SetPosition({-50, 0, -50});
  auto& terrain = ground.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 11;
  terrain.size = 100.0F;
  for (int z = 0; z < 11; ++z) {
    for (int x = 0; x < 11; ++x) terrain.heights.push_back(static_cast<float>(z) * 1.0F);
  }
  ground.SetActive(false);
  ground.SetActive(true);
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  walker.transform().SetPosition({0, terrain.HeightAt(0, 0), 0});
  auto& controller = walker.AddComponent<platform::CharacterController>();
  controller.bodiesBlock = GetParam();
  for (int frame = 0; frame < 60; ++frame) {
    controller.SimpleMove({0, 0, 5});
    w.t.Tick(1);
  }
  const glm::vec3 at = walker.transform().position();
  EXPECT_NEAR(at.z, 5.0F, 0.3F);
  EXPECT_NEAR(at.y, terrain.HeightAt(at.x, at.z), 0.1F);
  EXPECT_TRUE(controller.isGrounded());

  World::Box("Wall", {0, at.y + 1.0F, at.z + 3.0F}, {10, 4, 1});
  w.t.Tick(1);
  for (int frame = 0; frame < 120; ++frame) {
    controller.SimpleMove({0, 0, 5});
    w.t.Tick(1);
  }
  EXPECT_LT(walker.transform().position().z, at.z + 3.0F - 0.5F);
}

INSTANTIATE_TEST_SUITE_P(BodiesBlock, WalkerOnASlope, testing::Bool());

}  // namespace

namespace {

// Ground with a ridge along z = 0 and a peak at the origin's corner, for
// landings on a face, along an edge and on a corner of its triangles.
platform::TerrainCollider& Bumps() {
  platform::GameObject& ground = *platform::GameObject::Create("Bumps");
  ground.SetActive(false);
  ground.transform().SetPosition({-10, 0, -10});
  auto& terrain = ground.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 11;
  terrain.size = 20.0F;
  for (int z = 0; z < 11; ++z) {
    for (int x = 0; x < 11; ++x) {
      const float ridge = z == 5 ? 1.5F : 0.0F;
      const float peak = x == 5 && z == 5 ? 1.0F : 0.0F;
      terrain.heights.push_back(ridge + peak + 0.1F * static_cast<float>(x));
    }
  }
  ground.SetActive(true);
  return terrain;
}

}  // namespace

TEST(CharacterController, ACapsuleDroppedOntoTheTerrainLandsTouchingItAndNotInside) {
  World w;
  const platform::TerrainCollider& terrain = Bumps();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  w.t.Tick(1);
  const float radius = 0.4F;
  // On a face, beside the ridge, on the ridge's edge and on the peak; then
  // just off the ridge and the peak, which the sphere meets with its side.
  for (const glm::vec3 at : {glm::vec3(-5.3F, 8, 6.1F), glm::vec3(3.2F, 8, 1.1F), glm::vec3(-4.0F, 8, 0.0F),
                             glm::vec3(0.0F, 8, 0.0F), glm::vec3(0.3F, 8, -0.2F), glm::vec3(2.1F, 8, -0.35F),
                             glm::vec3(-0.3F, 8, 0.25F)}) {
    platform::RaycastHit hit;
    ASSERT_TRUE(w.physics.SweepCapsule(at, {0, -10, 0}, radius, 1.8F, hit, walker, platform::Physics::kDefaultRaycastLayers))
        << at.x << ", " << at.z;
    EXPECT_EQ(hit.collider, &terrain);
    EXPECT_GT(hit.normal.y, 0.0F);
    const glm::vec3 landed = at - glm::vec3(0, hit.distance, 0);
    // Bullet's own contact test finds it clear, and just touching a little lower.
    const glm::vec3 clear = landed + glm::vec3(0, 0.005F, 0);
    EXPECT_EQ(w.physics.Depenetrate(clear, radius, 1.8F, walker, platform::Physics::kDefaultRaycastLayers), clear)
        << at.x << ", " << at.z;
    const glm::vec3 sunk = landed - glm::vec3(0, 0.01F, 0);
    EXPECT_NE(w.physics.Depenetrate(sunk, radius, 1.8F, walker, platform::Physics::kDefaultRaycastLayers), sunk)
        << at.x << ", " << at.z;
    EXPECT_NEAR(glm::distance(hit.point, landed + glm::vec3(0, radius, 0)), radius, 0.01F);
  }
}

// Walkers skip the terrain in sweeps that stay above its highest point under
// them, so that point must never be too low.
TEST(TerrainCollider, TheHighestGroundOverARectangleIsWhatTheHeightsReach) {
  World w;
  const platform::TerrainCollider& terrain = Bumps();
  struct Rect {
    float minX, minZ, maxX, maxZ;
  };
  // Inside a cell, across the ridge, round the peak, and partly off the field.
  for (const Rect r : {Rect{-5.5F, 6.2F, -5.1F, 6.9F}, Rect{2.1F, -0.8F, 3.3F, 0.7F}, Rect{-0.6F, -0.4F, 0.5F, 0.3F},
                       Rect{-1.9F, 0.3F, -0.2F, 1.7F}, Rect{9.2F, 9.0F, 11.0F, 12.0F}}) {
    float brute = -1e9F;
    for (float x = r.minX; x <= r.maxX + 1e-4F; x += 0.01F) {
      for (float z = r.minZ; z <= r.maxZ + 1e-4F; z += 0.01F) brute = std::max(brute, terrain.HeightAt(x, z));
    }
    const float highest = terrain.MaxHeightIn(r.minX, r.minZ, r.maxX, r.maxZ);
    EXPECT_GE(highest, brute - 1e-4F) << r.minX << ", " << r.minZ;
    EXPECT_NEAR(highest, brute, 0.02F) << r.minX << ", " << r.minZ;
  }
  EXPECT_EQ(terrain.MaxHeightIn(20.0F, 20.0F, 21.0F, 21.0F), -std::numeric_limits<float>::infinity());
}

// A capsule swept across flat ground into a slope two cells on stops where
// its lowest sphere meets the slope's face: the ground's triangles that the
// sweep reaches are all tested, however far from where it starts.
TEST(CharacterController, ACapsuleSweptIntoASlopeStopsWhereItsLowestSphereMeetsIt) {
  World w;
  platform::GameObject& ground = *platform::GameObject::Create("Ground");
  ground.SetActive(false);
  auto& terrain = ground.AddComponent<platform::TerrainCollider>();
  terrain.resolution = 5;
  terrain.size = 8.0F;  // cells of 2
  // Flat up to x 4, then up by 3 over the next cell, then flat again.
  for (int z = 0; z < 5; ++z) {
    for (int x = 0; x < 5; ++x) terrain.heights.push_back(x >= 3 ? 3.0F : 0.0F);
  }
  ground.SetActive(true);
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  w.t.Tick(1);
  const float radius = 0.4F;
  platform::RaycastHit hit;
  ASSERT_TRUE(w.physics.SweepCapsule({1.0F, 0.1F, 4.0F}, {6.0F, 0.0F, 0.0F}, radius, 1.8F, hit, walker,
                                     platform::Physics::kDefaultRaycastLayers));
  EXPECT_EQ(hit.collider, &terrain);
  // The face rises 3 over 2 from x 4: the centre at height 0.5 is 0.4 from it at x = (13 - 0.4 sqrt 13) / 3.
  EXPECT_NEAR(1.0F + hit.distance, (13.0F - radius * std::sqrt(13.0F)) / 3.0F, 0.02F);
  EXPECT_NEAR(hit.normal.x, -3.0F / std::sqrt(13.0F), 0.02F);
  EXPECT_NEAR(hit.normal.y, 2.0F / std::sqrt(13.0F), 0.02F);
}

// Under a heightfield's surface is inside it, though no triangle touches a
// capsule that is wholly below: a walker put there (a spawn point below a
// hill) comes up and stands on the ground.
TEST(CharacterController, AWalkerBelowTheTerrainComesUpOntoIt) {
  World w;
  const platform::TerrainCollider& terrain = Bumps();
  platform::GameObject& walker = *platform::GameObject::Create("Walker");
  auto& controller = walker.AddComponent<platform::CharacterController>();
  controller.bodiesBlock = false;
  w.t.Tick(1);
  for (const glm::vec3 at : {glm::vec3(2.0F, -3.0F, 0.0F), glm::vec3(-6.0F, -0.2F, 6.5F)}) {
    walker.transform().SetPosition(at);
    controller.SimpleMove({0.5F, 0, 0});
    w.t.Tick(1);
    const glm::vec3 now = walker.transform().position();
    EXPECT_GE(now.y, terrain.HeightAt(now.x, now.z) - 0.01F) << at.x;
    EXPECT_LE(now.y, terrain.HeightAt(now.x, now.z) + 0.3F) << at.x;
  }
}

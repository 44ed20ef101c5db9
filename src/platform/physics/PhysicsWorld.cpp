#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeLibrary.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace platform {
namespace {

PhysicsWorld* currentWorld = nullptr;
constexpr float kMaxRayLength = 5000.0F;
// Room round a shape's box that a ray's test against the box leaves.
constexpr float kRayRoom = 0.01F;
// How far a moving collider's broadphase box reaches beyond its shape.
constexpr float kBoundsMargin = 1.0F;
// Below this many leaves a lopsided broadphase tree costs too little to rebuild.
constexpr int kMinRebuildLeaves = 256;
// Subtrees this small are built bottom-up (by closest pairs, quadratic) when the tree is rebuilt.
constexpr int kBottomUpLeaves = 8;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

using PairKey = std::pair<const Collider*, const Collider*>;

PairKey MakeKey(const Collider* a, const Collider* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

struct PairHash {
  std::size_t operator()(const PairKey& key) const {
    const std::hash<const Collider*> hash;
    return hash(key.first) * 31U + hash(key.second);
  }
};
// Asked of every pair every step: a lookup that does not grow with the ignored pairs.
using PairSet = std::unordered_set<PairKey, PairHash>;

// A pair in contact; for solid pairs also the deepest contact point and the
// normal pointing from the key's second collider to its first.
struct Touch {
  PairKey key;
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F, 1.0F, 0.0F};
  bool operator<(const Touch& other) const { return key < other.key; }
};

enum class Phase { Enter, Stay, Exit };

struct Event {
  Touch touch;
  Phase phase = Phase::Enter;
};

bool IsUnder(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().IsChildOf(root.transform());
}

// Broadphase groups: what may pair with what before the pair filter is asked.
// A character's body parts (hit boxes) never meet each other, the terrain or
// the props; a dead body's parts join the bodies, so the living meet them.
enum Group : int { kStaticGroup = 1, kTerrainGroup = 2, kHitBoxGroup = 4, kBodyGroup = 8, kTriggerGroup = 16 };
constexpr int kAllGroups = kStaticGroup | kTerrainGroup | kHitBoxGroup | kBodyGroup | kTriggerGroup;
constexpr int kHitBoxMask = kBodyGroup | kTriggerGroup;

constexpr unsigned kTriggerEvents = Component::kTriggerEnter | Component::kTriggerStay | Component::kTriggerExit;

// True when a component on `object` may handle one of `events`.
bool AnyListens(const GameObject& object, unsigned events) { return (object.physicsListeners() & events) != 0; }

}  // namespace

// One registered collider and the Bullet object behind it.
struct ColliderEntry {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;  // the rigid body it belongs to, if any
  bool dynamic = false;       // moved by Bullet, not by its transform
  int group = kStaticGroup;
  int mask = kAllGroups;
  btCollisionShape* shape = nullptr;               // from the world's shape library, or `ownShape`
  std::unique_ptr<btCollisionShape> ownShape;     // a terrain's, which no other collider shares
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> rigid;             // a dynamic collider's object
  std::optional<btCollisionObject> placedObject;  // the others', kept in the entry: one block less each
  btCollisionObject* object = nullptr;            // `rigid` or `placedObject`
  glm::vec3 shapeOffset{0.0F};  // terrain: Bullet centres the field on its bounds
  std::size_t index = 0;        // position in the entry list
  // The box round its shape where it stands now, kept for the trigger tests
  // of each step instead of asking the shape again for every pair.
  btVector3 low{0.0F, 0.0F, 0.0F};
  btVector3 high{0.0F, 0.0F, 0.0F};
  btDbvtNode* propLeaf = nullptr;  // its leaf in the props' tree, for solid colliders without a body
  int triggerTouches = 0;           // trigger pairs with it that touched after the last step

  // After each move of its Bullet object.
  void MeasureBounds() { object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high); }
  btDbvtVolume bounds() const { return btDbvtVolume::FromMM(low, high); }

  // True when a component that hears about this collider may handle one of `events`.
  bool Heard(unsigned events) const {
    if (AnyListens(collider->gameObject(), events)) return true;
    return body != nullptr && &body->gameObject() != &collider->gameObject() && AnyListens(body->gameObject(), events);
  }

  // Its transform's world revision at the last sync: the same number means
  // an unmoved collider, so most of the map costs nothing per step.
  std::uint32_t seenRevision = 0;
  bool synced = false;
  // The contact test (counted in PairDispatcher::contactTests) before which
  // its Bullet object last moved.
  std::uint64_t movedBefore = 0;

  // The shape settings it was built from; a change rebuilds it.
  std::array<float, 10> built{};
  glm::vec3 velocityBefore{0.0F};

  // True when its transform or a parent changed since the last call.
  bool NewRevision() {
    const std::uint32_t revision = collider->transform().worldRevision();
    const bool changed = !synced || revision != seenRevision;
    seenRevision = revision;
    synced = true;
    return changed;
  }
};

// Lets pairs through when something can come of them; never two parts of one
// body, never an ignored pair.
struct PairFilter : btOverlapFilterCallback {
  const PairSet* ignored = nullptr;

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    auto* objectA = static_cast<btCollisionObject*>(a->m_clientObject);
    auto* objectB = static_cast<btCollisionObject*>(b->m_clientObject);
    auto* entryA = static_cast<ColliderEntry*>(objectA->getUserPointer());
    auto* entryB = static_cast<ColliderEntry*>(objectB->getUserPointer());
    if (entryA == nullptr || entryB == nullptr) return false;
    // Like common engines: nothing happens without a rigid body on one side;
    // solid contacts need a dynamic body or two kinematic ones.
    if (entryA->body == nullptr && entryB->body == nullptr) return false;
    if (entryA->body != nullptr && entryA->body == entryB->body) return false;
    const bool triggerA = entryA->collider->isTrigger;
    const bool triggerB = entryB->collider->isTrigger;
    if (triggerA && triggerB) return false;
    if (!triggerA && !triggerB && !entryA->dynamic && !entryB->dynamic) {
      if (entryA->body == nullptr || entryB->body == nullptr) return false;
      if (!entryA->body->detectKinematicContacts && !entryB->body->detectKinematicContacts) return false;
    }
    return ignored->empty() || ignored->count(MakeKey(entryA->collider, entryB->collider)) == 0;
  }
};

namespace {

// A trigger pair's broadphase pair carries this mark while the pair touches,
// so a pair that goes on touching step after step needs no lookup.
void* const kTouchingMark = reinterpret_cast<void*>(std::uintptr_t{1});

bool IsTriggerPair(const btCollisionObject& a, const btCollisionObject& b) {
  return !a.hasContactResponse() || !b.hasContactResponse();
}

// Hears the broadphase drop pairs (their boxes parted, a group changed): a
// trigger pair among them that touched ends in this step.
struct DroppedPairs : btOverlappingPairCallback {
  std::vector<PairKey> triggerPairs;
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* /*a*/, btBroadphaseProxy* /*b*/) override { return nullptr; }
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* /*dispatcher*/) override {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!IsTriggerPair(*objectA, *objectB)) return nullptr;
    const auto* entryA = static_cast<const ColliderEntry*>(objectA->getUserPointer());
    const auto* entryB = static_cast<const ColliderEntry*>(objectB->getUserPointer());
    if (entryA != nullptr && entryB != nullptr && entryA->triggerTouches > 0 && entryB->triggerTouches > 0) {
      triggerPairs.push_back(MakeKey(entryA->collider, entryB->collider));
    }
    return nullptr;
  }
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* /*proxy*/, btDispatcher* /*dispatcher*/) override {}
};

}  // namespace

// Room round a shape's box within which Bullet may already count a contact.
constexpr float kContactRoom = 0.05F;

// Bullet's heightfield hands every query the triangles of a ring of cells
// round the box asked about, and tests only their heights against it; a
// walker's query costs a convex test per triangle. Those the box does not
// reach are left out here.
class GroundShape : public btHeightfieldTerrainShape {
 public:
  using btHeightfieldTerrainShape::btHeightfieldTerrainShape;

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin, const btVector3& aabbMax) const override {
    InBox inBox(*callback, aabbMin, aabbMax);
    btHeightfieldTerrainShape::processAllTriangles(&inBox, aabbMin, aabbMax);
  }

 private:
  struct InBox : btTriangleCallback {
    InBox(btTriangleCallback& inner, const btVector3& low, const btVector3& high) : inner_(inner), low_(low), high_(high) {}
    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
      if (TestTriangleAgainstAabb2(triangle, low_, high_)) inner_.processTriangle(triangle, partId, triangleIndex);
    }
    btTriangleCallback& inner_;
    const btVector3& low_;
    const btVector3& high_;
  };
};

// Bullet skips static and kinematic pairs; our kinematic bodies need them.
class PairDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  // Trigger pairs are tested on their own when someone listens. Solid pairs
  // without a dynamic body only make events: without a listener they need no contacts.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
    const auto* entryA = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* entryB = static_cast<const ColliderEntry*>(b->getUserPointer());
    if (entryA == nullptr || entryB == nullptr) return false;
    if (entryA->dynamic || entryB->dynamic) return true;
    return entryA->Heard(Component::kCollisionEnter) || entryB->Heard(Component::kCollisionEnter);
  }

  // Solid pairs without a dynamic body only make events. Their shapes cannot
  // touch while the boxes round them stay apart (their broadphase boxes are
  // larger): the contact test waits, and what it found before is forgotten,
  // so a later touch is a new one. A pair tested last step that neither side
  // moved since keeps what that test found: bodies lying still cost nothing.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& bullet, const btDispatcherInfo& info) {
    auto& dispatcher = static_cast<PairDispatcher&>(bullet);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!dispatcher.needsCollision(a, b)) return;
    const auto* entryA = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* entryB = static_cast<const ColliderEntry*>(b->getUserPointer());
    if (entryA->dynamic || entryB->dynamic) {
      btCollisionDispatcher::defaultNearCallback(pair, bullet, info);
      return;
    }
    const std::uint64_t test = dispatcher.contactTests;
    const bool unmoved = entryA->movedBefore < test && entryB->movedBefore < test;
    const bool testedLast = pair.m_algorithm != nullptr && pair.m_internalInfo1 == TestMark(test - 1);
    pair.m_internalInfo1 = TestMark(test);
    if (unmoved && testedLast) return;
    if (!BoxesMeet(*entryA, *entryB)) {
      if (pair.m_algorithm != nullptr) {
        btManifoldArray& manifolds = dispatcher.manifolds_;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
      }
      return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, bullet, info);
  }

  // Goes up after each step's contact tests.
  std::uint64_t contactTests = 1;

 private:
  // A solid pair's broadphase pair carries the number of the contact test that last looked at it.
  static void* TestMark(std::uint64_t test) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(test)); }

  static bool BoxesMeet(const ColliderEntry& a, const ColliderEntry& b) {
    const btVector3 room(kContactRoom, kContactRoom, kContactRoom);
    return TestAabbAgainstAabb2(a.low - room, a.high + room, b.low, b.high);
  }

  btManifoldArray manifolds_;  // kept between calls, so a step allocates nothing
};

// Bullet's default pools hold 4,096 contacts and pair algorithms, written through when made: megabytes
// of memory. A level has well under a hundred pairs in contact; past the pools Bullet takes from the heap.
namespace {
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return sizes;
}
}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  PairDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  ShapeLibrary shapes;  // before the entries, which hold its shapes
  std::vector<std::unique_ptr<ColliderEntry>> entries;
  PairSet ignored;
  // Pairs in contact after the last step, sorted; the lists are kept between
  // steps so a step allocates nothing once they have grown.
  std::vector<Touch> touching;
  std::vector<Touch> nowTouching;
  std::vector<Event> events;
  // Trigger pairs in contact after the last step, with the step that last
  // found one anew; those that go on touching carry kTouchingMark on their
  // broadphase pair instead of being looked up.
  std::unordered_map<PairKey, std::uint64_t, PairHash> triggerTouching;
  DroppedPairs dropped;
  std::uint64_t steps = 0;
  bool shapesPending = false;  // a collider joined since the last refresh
  std::uint64_t solidRevision = 0;
  std::vector<ColliderEntry*> terrains;  // walkers drop onto these by their heights
  // The solid colliders without a body, apart from the bodies' many moving
  // parts: walkers that bodies do not stop look only here.
  btDbvt props;
  btNodeStack propStack;
  // The broadphase's tree of new colliders as it was last rebuilt.
  int leavesAtRebuild = 0;

  Impl() {
    world.setGravity(btVector3(0.0F, -9.81F, 0.0F));
    filter.ignored = &ignored;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getPairCache()->setInternalGhostPairCallback(&dropped);
    dispatcher.setNearCallback(&PairDispatcher::NearCallback);
    // Only active (dynamic) bodies get new bounds from Bullet; SyncTransforms
    // updates the bounds of the colliders that moved.
    world.setForceUpdateAllAabbs(false);
    // New and moved colliders find what they overlap in one pass of the
    // step, the tree of those that moved against the rest, not each by a
    // search of its own as it joins or moves.
    broadphase.m_deferedcollide = true;
  }

  ~Impl() {
    props.clear();
    for (auto& entry : entries) {
      world.removeCollisionObject(entry->object);
      entry->collider->worldHandle = nullptr;
      entry->collider->gameObject().CountRegisteredColliders(-1);
      // A body's handle is its dynamic collider's entry, if it has one.
      if (entry->body != nullptr && entry->body->worldHandle == entry.get()) entry->body->worldHandle = nullptr;
    }
  }

  // The entry's shape: the library's of its kind and size, or a terrain's own.
  void MakeShape(ColliderEntry& entry, const glm::vec3& scale) {
    const Collider& collider = *entry.collider;
    switch (collider.shape()) {
      case ColliderShape::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        entry.shape = shapes.Box(glm::abs(box.size * scale) * 0.5F);
        return;
      }
      case ColliderShape::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        const float factor = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        entry.shape = shapes.Sphere(sphere.radius * factor);
        return;
      }
      case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const float radius = capsule.radius * std::max(std::abs(scale.x), std::abs(scale.z));
        const float height = capsule.height * std::abs(scale.y);
        entry.shape = shapes.Capsule(radius, std::max(0.0F, height - 2.0F * radius));
        return;
      }
      case ColliderShape::Terrain:
        entry.ownShape = TerrainShape(static_cast<const TerrainCollider&>(collider), entry.shapeOffset);
        entry.shape = entry.ownShape.get();
        return;
    }
  }

  static std::unique_ptr<btCollisionShape> TerrainShape(const TerrainCollider& terrain, glm::vec3& offset) {
    const int resolution = std::max(2, terrain.resolution);
    if (terrain.heights.size() != static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution)) {
      Debug::LogError("TerrainCollider on " + terrain.gameObject().name() +
                      ": the heightfield needs resolution x resolution heights; using flat ground");
      offset = {terrain.size * 0.5F, 0.0F, terrain.size * 0.5F};
      return std::make_unique<btBoxShape>(btVector3(terrain.size * 0.5F, 0.01F, terrain.size * 0.5F));
    }
    const float minH = terrain.minHeight();
    const float maxH = std::max(terrain.maxHeight(), minH + 0.001F);
    auto shape = std::make_unique<GroundShape>(resolution, resolution, terrain.heights.data(), 1.0F, minH, maxH, 1,
                                               PHY_FLOAT, true);
    const float cell = terrain.size / static_cast<float>(resolution - 1);
    shape->setLocalScaling(btVector3(cell, 1.0F, cell));
    offset = {terrain.size * 0.5F, (minH + maxH) * 0.5F, terrain.size * 0.5F};
    return shape;
  }

  // Collisions report the speeds before the solver stopped the bodies.
  void RememberVelocities() {
    for (auto& entry : entries) {
      if (entry->dynamic) entry->velocityBefore = ToGlm(entry->rigid->getLinearVelocity());
    }
  }

  // What the Bullet shape depends on, so fields set after the collider was
  // enabled (the usual way to configure one) still take effect.
  static std::array<float, 10> ShapeSettings(const Collider& collider) {
    std::array<float, 10> settings{};
    const glm::vec3 scale = collider.transform().localScale();
    settings[0] = collider.isTrigger ? 1.0F : 0.0F;
    settings[1] = collider.center.x;
    settings[2] = collider.center.y;
    settings[3] = collider.center.z;
    settings[4] = scale.x;
    settings[5] = scale.y;
    settings[6] = scale.z;
    switch (collider.shape()) {
      case ColliderShape::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        settings[7] = box.size.x;
        settings[8] = box.size.y;
        settings[9] = box.size.z;
        break;
      }
      case ColliderShape::Sphere:
        settings[7] = static_cast<const SphereCollider&>(collider).radius;
        break;
      case ColliderShape::Capsule:
        settings[7] = static_cast<const CapsuleCollider&>(collider).radius;
        settings[8] = static_cast<const CapsuleCollider&>(collider).height;
        break;
      case ColliderShape::Terrain: {
        const auto& terrain = static_cast<const TerrainCollider&>(collider);
        settings[7] = terrain.size;
        settings[8] = static_cast<float>(terrain.resolution);
        settings[9] = static_cast<float>(terrain.heights.size());
        break;
      }
    }
    return settings;
  }

  // True when the collider's shape settings or its body's kind changed since
  // it was built: it must be built again. Regroups it when its body changed group.
  bool ShapeChanged(ColliderEntry& entry) {
    // A body switched between kinematic and dynamic after it was enabled counts as a change too.
    const bool wantsDynamic = entry.body != nullptr && !entry.body->isKinematic &&
                              &entry.body->gameObject() == &entry.collider->gameObject();
    if (entry.built != ShapeSettings(*entry.collider) || wantsDynamic != entry.dynamic) return true;
    // Without a body its group follows from the settings just compared.
    if (entry.body == nullptr) return false;
    int group = 0;
    int mask = 0;
    GroupOf(entry, group, mask);
    if (group != entry.group || mask != entry.mask) Regroup(entry, group, mask);
    return false;
  }

  // Before a step or a query: in one walk over the colliders, those whose
  // shape changed are built again and the others moved to their objects.
  void Refresh() {
    shapesPending = false;
    std::vector<Collider*> changed;
    for (auto& entry : entries) {
      if (ShapeChanged(*entry)) {
        changed.push_back(entry->collider);
      } else {
        Sync(*entry);
      }
    }
    for (Collider* collider : changed) {
      Remove(*collider);
      Add(*collider);
      if (auto* entry = static_cast<ColliderEntry*>(collider->worldHandle)) Sync(*entry);
    }
  }

  // A body part of a character that died joins the bodies, without leaving
  // and entering again what it overlaps. Pairs the new group forbids end now;
  // newly allowed ones are found as either side moves.
  void Regroup(ColliderEntry& entry, int group, int mask) {
    entry.group = group;
    entry.mask = mask;
    btBroadphaseProxy* proxy = entry.object->getBroadphaseHandle();
    if (proxy == nullptr) return;
    proxy->m_collisionFilterGroup = group;
    proxy->m_collisionFilterMask = mask;
    btOverlappingPairCache* cache = world.getPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    // Backwards: a removal moves the last pair into the freed place.
    for (int i = pairs.size() - 1; i >= 0; --i) {
      btBroadphaseProxy* first = pairs[i].m_pProxy0;
      btBroadphaseProxy* second = pairs[i].m_pProxy1;
      if ((first == proxy || second == proxy) && !filter.needBroadphaseCollision(first, second)) {
        cache->removeOverlappingPair(first, second, &dispatcher);
      }
    }
  }

  static btTransform PoseOf(const ColliderEntry& entry) {
    const Transform& transform = entry.collider->transform();
    // The transforms keep their world values until they move: the parts of
    // one character share their parents' instead of each walking the chain.
    const glm::vec3 position = transform.position();
    glm::quat rotation = transform.rotation();
    if (entry.collider->shape() == ColliderShape::Terrain) rotation = glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
    const glm::vec3 origin = position + rotation * (entry.collider->center * transform.localScale()) + entry.shapeOffset;
    return btTransform(ToBt(rotation), ToBt(origin));
  }

  static bool IsSolidProp(const ColliderEntry& entry) { return entry.body == nullptr && !entry.collider->isTrigger; }

  static Rigidbody* BodyOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    if (body == nullptr || !body->gameObject().activeInHierarchy()) return nullptr;
    return body;
  }

  static void GroupOf(const ColliderEntry& entry, int& group, int& mask) {
    mask = kAllGroups;
    const Collider& collider = *entry.collider;
    if (collider.isTrigger) {
      group = kTriggerGroup;
    } else if (entry.body == nullptr) {
      group = collider.shape() == ColliderShape::Terrain ? kTerrainGroup : kStaticGroup;
    } else if (entry.body->isKinematic && &entry.body->gameObject() != &collider.gameObject() &&
               !entry.body->detectKinematicContacts) {
      group = kHitBoxGroup;
      mask = kHitBoxMask;
    } else {
      group = kBodyGroup;
    }
  }

  void Add(Collider& collider) {
    if (collider.worldHandle != nullptr) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->movedBefore = dispatcher.contactTests;
    entry->body = BodyOf(collider);
    entry->dynamic = entry->body != nullptr && !entry->body->isKinematic && &entry->body->gameObject() == &collider.gameObject();
    entry->built = ShapeSettings(collider);
    shapesPending = true;
    MakeShape(*entry, collider.transform().localScale());
    const btTransform pose = PoseOf(*entry);
    if (entry->dynamic) {
      const float mass = std::max(0.001F, entry->body->mass);
      btVector3 inertia(0, 0, 0);
      entry->shape->calculateLocalInertia(mass, inertia);
      entry->motion = std::make_unique<btDefaultMotionState>(pose);
      btRigidBody::btRigidBodyConstructionInfo info(mass, entry->motion.get(), entry->shape, inertia);
      entry->rigid = std::make_unique<btRigidBody>(info);
      btRigidBody& rigid = *entry->rigid;
      rigid.setActivationState(DISABLE_DEACTIVATION);
      if (!entry->body->useGravity) rigid.setGravity(btVector3(0, 0, 0));
      if (entry->body->hasPendingVelocity) rigid.setLinearVelocity(ToBt(entry->body->pendingVelocity));
      entry->object = &rigid;
    } else {
      entry->object = &entry->placedObject.emplace();
      entry->object->setCollisionShape(entry->shape);
      entry->object->setWorldTransform(pose);
      // Props stay static; a body's colliders are kinematic. Neither is active,
      // so Bullet leaves their bounds alone until SyncTransforms moves them.
      if (entry->body != nullptr) {
        entry->object->setCollisionFlags(entry->object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      }
      entry->object->setActivationState(ISLAND_SLEEPING);
    }
    GroupOf(*entry, entry->group, entry->mask);
    if (collider.isTrigger) {
      entry->object->setCollisionFlags(entry->object->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    entry->object->setUserPointer(entry.get());
    entry->MeasureBounds();
    if (entry->dynamic) {
      btRigidBody* rigid = entry->rigid.get();
      world.addRigidBody(rigid, entry->group, entry->mask);
      if (!entry->body->useGravity) rigid->setGravity(btVector3(0, 0, 0));
      entry->body->worldHandle = entry.get();
    } else {
      world.addCollisionObject(entry->object, entry->group, entry->mask);
    }
    KeepBroadphaseShallow();
    entry->index = entries.size();
    if (entry->body != nullptr) ++entry->body->registeredColliders;
    if (IsSolidProp(*entry)) {
      ++solidRevision;
      entry->propLeaf = props.insert(entry->bounds(), entry.get());
    }
    if (collider.shape() == ColliderShape::Terrain && !collider.isTrigger) terrains.push_back(entry.get());
    collider.worldHandle = entry.get();
    collider.gameObject().CountRegisteredColliders(1);
    entries.push_back(std::move(entry));
  }

  void Remove(Collider& collider) {
    auto* entry = static_cast<ColliderEntry*>(collider.worldHandle);
    if (entry == nullptr) return;
    collider.worldHandle = nullptr;
    collider.gameObject().CountRegisteredColliders(-1);
    if (entry->body != nullptr) --entry->body->registeredColliders;
    if (entry->dynamic && entry->body != nullptr && entry->body->worldHandle == entry) {
      entry->body->worldHandle = nullptr;
    }
    // A collider that leaves ends its touches without an exit.
    if (entry->triggerTouches > 0) {
      std::erase_if(triggerTouching, [&collider](const auto& touch) {
        if (touch.first.first != &collider && touch.first.second != &collider) return false;
        Untouched(touch.first);
        return true;
      });
      entry->triggerTouches = 0;
    }
    world.removeCollisionObject(entry->object);
    if (entry->ownShape == nullptr) shapes.Release(entry->shape);
    std::erase(terrains, entry);
    if (entry->propLeaf != nullptr) props.remove(entry->propLeaf);
    std::erase_if(touching, [&collider](const Touch& touch) {
      return touch.key.first == &collider || touch.key.second == &collider;
    });
    const std::size_t index = entry->index;
    if (index + 1 != entries.size()) {
      std::swap(entries[index], entries.back());
      entries[index]->index = index;
    }
    entries.pop_back();
  }

  // Bullet grows the tree of new colliders leaf by leaf and rebalances it only
  // a little each step, so a scene built in one go (characters in rows) grows
  // it deep and lopsided, and each insertion walks it. Rebuilt whenever it has
  // doubled, it stays shallow at a cost linear in the colliders added.
  void KeepBroadphaseShallow() {
    btDbvt& fresh = broadphase.m_sets[0];
    leavesAtRebuild = std::min(leavesAtRebuild, fresh.m_leaves);
    if (fresh.m_leaves < std::max(kMinRebuildLeaves, 2 * leavesAtRebuild)) return;
    fresh.optimizeTopDown(kBottomUpLeaves);
    leavesAtRebuild = fresh.m_leaves;
  }

  // Rebuilds the colliders of a body's object, so they join or leave it.
  // Only the body's own subtree is walked, so building many bodies stays linear.
  void RebuildFor(Rigidbody& body) {
    std::vector<Collider*> colliders;
    CollectRegistered(body.transform(), colliders);
    for (Collider* collider : colliders) Remove(*collider);
    for (Collider* collider : colliders) Add(*collider);
  }

  static void CollectRegistered(const Transform& at, std::vector<Collider*>& out) {
    const GameObject& object = at.gameObject();
    if (object.registeredColliders() > 0) {
      for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider != nullptr && collider->worldHandle != nullptr) out.push_back(collider);
      }
    }
    for (const Transform* child : at.children()) CollectRegistered(*child, out);
  }

  void SyncTransforms() {
    for (auto& entry : entries) Sync(*entry);
  }

  // Moves a collider that Bullet does not move to its object's transform.
  void Sync(ColliderEntry& entry) {
    if (entry.dynamic) return;
    const bool first = !entry.synced;
    if (!entry.NewRevision()) return;
    // A transform set again to where it was has not moved it.
    const btTransform pose = PoseOf(entry);
    if (!first && pose == entry.object->getWorldTransform()) return;
    if (IsSolidProp(entry)) ++solidRevision;
    entry.object->setWorldTransform(pose);
    entry.movedBefore = dispatcher.contactTests;
    entry.MeasureBounds();
    UpdateBounds(entry);
  }

  // A body's collider (an animated hit box, a walker) keeps a box in the
  // broadphase a margin larger than its shape, moved only once the shape
  // leaves it: a character walking and swinging its limbs then costs the
  // broadphase a little every few steps, not every step. Rays, sweeps and
  // trigger tests look at the exact shape; props keep exact boxes.
  void UpdateBounds(ColliderEntry& entry) {
    btCollisionObject& object = *entry.object;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (entry.propLeaf != nullptr) {
      btDbvtVolume bounds = entry.bounds();
      props.update(entry.propLeaf, bounds);
    }
    if (entry.body == nullptr || proxy == nullptr) {
      world.updateSingleAabb(&object);
      return;
    }
    const btVector3& low = entry.low;
    const btVector3& high = entry.high;
    const btVector3& boxLow = proxy->m_aabbMin;
    const btVector3& boxHigh = proxy->m_aabbMax;
    if (low.x() >= boxLow.x() && low.y() >= boxLow.y() && low.z() >= boxLow.z() && high.x() <= boxHigh.x() &&
        high.y() <= boxHigh.y() && high.z() <= boxHigh.z()) {
      return;
    }
    const btVector3 margin(kBoundsMargin, kBoundsMargin, kBoundsMargin);
    broadphase.setAabb(proxy, low - margin, high + margin, &dispatcher);
  }

  void WriteBackBodies() {
    for (auto& entry : entries) {
      if (!entry->dynamic) continue;
      const btTransform& pose = entry->object->getWorldTransform();
      Transform& transform = entry->collider->transform();
      const glm::quat rotation = ToGlm(pose.getRotation());
      transform.SetRotation(rotation);
      transform.SetPosition(ToGlm(pose.getOrigin()) - rotation * (entry->collider->center * transform.localScale()));
      entry->MeasureBounds();
    }
  }

  static glm::vec3 VelocityOf(const ColliderEntry& entry) { return entry.dynamic ? entry.velocityBefore : glm::vec3(0.0F); }

  // Whether two colliders whose bounds overlap really overlap. A body well
  // inside a box or sphere trigger, the usual case for a large volume, needs
  // no narrow test.
  bool ShapesOverlap(const ColliderEntry& first, const ColliderEntry& second) {
    if (Encloses(first, second) || Encloses(second, first)) return true;
    btCollisionObject& a = *first.object;
    btCollisionObject& b = *second.object;
    struct AnyContact : btCollisionWorld::ContactResultCallback {
      bool found = false;
      // The groups keep pairs apart in the broadphase; a pair asked about here has passed it.
      bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }
      btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* /*a*/, int /*partA*/,
                               int /*indexA*/, const btCollisionObjectWrapper* /*b*/, int /*partB*/,
                               int /*indexB*/) override {
        found = true;
        return 0.0F;
      }
    };
    AnyContact contact;
    world.contactPairTest(&a, &b, contact);
    return contact.found;
  }

  // The broadphase boxes of moving colliders are larger than their shapes.
  static bool ExactBoundsOverlap(const ColliderEntry& a, const ColliderEntry& b) {
    return TestAabbAgainstAabb2(a.low, a.high, b.low, b.high);
  }

  // True when the bounds of `inner` lie inside the box or sphere of `outer`.
  static bool Encloses(const ColliderEntry& outer, const ColliderEntry& inner) {
    const btVector3& low = inner.low;
    const btVector3& high = inner.high;
    const btCollisionShape* shape = outer.object->getCollisionShape();
    const btTransform& pose = outer.object->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // The farthest corner along each of the box's axes: the centre's offset
      // along it and the half sizes of the bounds projected onto it.
      const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      const btVector3 centre = (low + high) * 0.5F - pose.getOrigin();
      const btVector3 extent = (high - low) * 0.5F;
      const btMatrix3x3& basis = pose.getBasis();
      for (int axis = 0; axis < 3; ++axis) {
        const btVector3 along = basis.getColumn(axis);
        const btScalar reach = std::abs(along.dot(centre)) + std::abs(along.x()) * extent.x() +
                               std::abs(along.y()) * extent.y() + std::abs(along.z()) * extent.z();
        if (reach > half[axis]) return false;
      }
      return true;
    }
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
      const btVector3 centre = pose.getOrigin();
      const btVector3 farthest(std::max(std::abs(low.x() - centre.x()), std::abs(high.x() - centre.x())),
                               std::max(std::abs(low.y() - centre.y()), std::abs(high.y() - centre.y())),
                               std::max(std::abs(low.z() - centre.z()), std::abs(high.z() - centre.z())));
      return farthest.length2() <= radius * radius;
    }
    return false;
  }

  // Solid pairs in contact: the deepest point of each pair's contacts.
  void GatherContacts() {
    nowTouching.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      const btManifoldPoint* deepest = nullptr;
      for (int c = 0; c < manifold->getNumContacts(); ++c) {
        const btManifoldPoint& point = manifold->getContactPoint(c);
        if (point.getDistance() <= 0.0F && (deepest == nullptr || point.getDistance() < deepest->getDistance())) {
          deepest = &point;
        }
      }
      if (deepest == nullptr) continue;
      const auto* a = static_cast<ColliderEntry*>(manifold->getBody0()->getUserPointer());
      const auto* b = static_cast<ColliderEntry*>(manifold->getBody1()->getUserPointer());
      if (a == nullptr || b == nullptr) continue;
      Touch touch;
      touch.key = MakeKey(a->collider, b->collider);
      touch.point = ToGlm((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5F);
      // Bullet's normal points from its second object to its first.
      const glm::vec3 towardA = ToGlm(deepest->m_normalWorldOnB);
      touch.normal = touch.key.first == a->collider ? towardA : -towardA;
      nowTouching.push_back(touch);
    }
    std::sort(nowTouching.begin(), nowTouching.end());
    nowTouching.erase(std::unique(nowTouching.begin(), nowTouching.end(),
                                  [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                      nowTouching.end());
  }

  // Whether a trigger pair's shapes overlap now, when someone on either side listens.
  bool TriggerPairTouches(const btBroadphasePair& pair, const ColliderEntry& a, const ColliderEntry& b) {
    const btBroadphaseProxy& proxyA = *pair.m_pProxy0;
    const btBroadphaseProxy& proxyB = *pair.m_pProxy1;
    if (!TestAabbAgainstAabb2(proxyA.m_aabbMin, proxyA.m_aabbMax, proxyB.m_aabbMin, proxyB.m_aabbMax)) return false;
    if (!a.Heard(kTriggerEvents) && !b.Heard(kTriggerEvents)) return false;
    return ExactBoundsOverlap(a, b) && ShapesOverlap(a, b);
  }

  void Touched(const PairKey& key) {
    auto [at, added] = triggerTouching.try_emplace(key, steps);
    at->second = steps;
    if (!added) return;
    ++static_cast<ColliderEntry*>(key.first->worldHandle)->triggerTouches;
    ++static_cast<ColliderEntry*>(key.second->worldHandle)->triggerTouches;
  }

  // Before its map entry goes.
  static void Untouched(const PairKey& key) {
    for (const Collider* side : {key.first, key.second}) {
      if (auto* entry = static_cast<ColliderEntry*>(side->worldHandle)) --entry->triggerTouches;
    }
  }

  // Triggers: each pair in the broadphase that began, went on or stopped
  // touching, and the touching pairs the broadphase dropped in this step.
  void GatherTriggerEvents() {
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      btBroadphasePair& pair = pairs[i];
      auto* objectA = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
      auto* objectB = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
      if (!IsTriggerPair(*objectA, *objectB)) continue;
      const auto* entryA = static_cast<ColliderEntry*>(objectA->getUserPointer());
      const auto* entryB = static_cast<ColliderEntry*>(objectB->getUserPointer());
      if (entryA == nullptr || entryB == nullptr) continue;
      const bool was = pair.m_internalInfo1 == kTouchingMark;
      const bool now = TriggerPairTouches(pair, *entryA, *entryB);
      if (!was && !now) continue;
      Touch touch;
      touch.key = MakeKey(entryA->collider, entryB->collider);
      pair.m_internalInfo1 = now ? kTouchingMark : nullptr;
      if (now) {
        // A pair the broadphase dropped and found again in this step goes on touching.
        const bool before = was || triggerTouching.contains(touch.key);
        if (!was) Touched(touch.key);
        if (!before) {
          events.push_back({touch, Phase::Enter});
        } else if (entryA->Heard(Component::kTriggerStay) || entryB->Heard(Component::kTriggerStay)) {
          events.push_back({touch, Phase::Stay});
        }
      } else {
        Untouched(touch.key);
        triggerTouching.erase(touch.key);
        events.push_back({touch, Phase::Exit});
      }
    }
    for (const PairKey& key : dropped.triggerPairs) {
      const auto at = triggerTouching.find(key);
      if (at == triggerTouching.end() || at->second == steps) continue;
      Untouched(key);
      triggerTouching.erase(at);
      Touch touch;
      touch.key = key;
      events.push_back({touch, Phase::Exit});
    }
    dropped.triggerPairs.clear();
  }

  // Calls `call` on each component that hears about `self` and may handle
  // `event`: those on its object and on its body's object, as they were when
  // the delivery began. Nothing is freed during a step, so plain pointers do.
  template <typename Call>
  static void Deliver(Collider& self, Component::PhysicsEvent event, Call&& call) {
    const auto* entry = static_cast<const ColliderEntry*>(self.worldHandle);
    const Rigidbody* body = entry != nullptr ? entry->body : self.attachedRigidbody();
    GameObject& own = self.gameObject();
    GameObject* bodyObject = body != nullptr && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    const std::size_t ownCount = AnyListens(own, event) ? own.components().size() : 0;
    const std::size_t bodyCount =
        bodyObject != nullptr && AnyListens(*bodyObject, event) ? bodyObject->components().size() : 0;
    for (std::size_t i = 0; i < ownCount && i < own.components().size(); ++i) {
      Component& component = *own.components()[i];
      if (component.ListensFor(event)) call(component);
    }
    for (std::size_t i = 0; i < bodyCount && i < bodyObject->components().size(); ++i) {
      Component& component = *bodyObject->components()[i];
      if (component.ListensFor(event)) call(component);
    }
  }

  static Collision MakeCollision(const ColliderEntry& self, const ColliderEntry& other, const glm::vec3& point,
                                 const glm::vec3& normal) {
    Collision collision;
    collision.collider = other.collider;
    collision.gameObject = &other.collider->gameObject();
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    collision.point = point;
    collision.normal = normal;
    return collision;
  }

  void Notify(const Event& event) {
    Ref<Collider> a(const_cast<Collider*>(event.touch.key.first));
    Ref<Collider> b(const_cast<Collider*>(event.touch.key.second));
    if (!a || !b) return;
    const bool trigger = a->isTrigger || b->isTrigger;
    if (!trigger && event.phase != Phase::Enter) return;
    if (trigger) {
      NotifyTrigger(*a, *b, event.phase);
      if (a && b) NotifyTrigger(*b, *a, event.phase);
      return;
    }
    auto* entryA = static_cast<ColliderEntry*>(a->worldHandle);
    auto* entryB = static_cast<ColliderEntry*>(b->worldHandle);
    if (entryA == nullptr || entryB == nullptr) return;
    const Collision forA = MakeCollision(*entryA, *entryB, event.touch.point, event.touch.normal);
    const Collision forB = MakeCollision(*entryB, *entryA, event.touch.point, -event.touch.normal);
    Deliver(*a, Component::kCollisionEnter, [&forA](Component& c) { c.OnCollisionEnter(forA); });
    if (a && b) Deliver(*b, Component::kCollisionEnter, [&forB](Component& c) { c.OnCollisionEnter(forB); });
  }

  static void NotifyTrigger(Collider& self, Collider& other, Phase phase) {
    switch (phase) {
      case Phase::Enter:
        Deliver(self, Component::kTriggerEnter, [&other](Component& c) { c.OnTriggerEnter(other); });
        break;
      case Phase::Stay:
        Deliver(self, Component::kTriggerStay, [&other](Component& c) { c.OnTriggerStay(other); });
        break;
      case Phase::Exit:
        Deliver(self, Component::kTriggerExit, [&other](Component& c) { c.OnTriggerExit(other); });
        break;
    }
  }

  bool Ignored(const PairKey& key) const { return !ignored.empty() && ignored.count(key) != 0; }

  // Solid pairs make an event only as they begin to touch; trigger pairs as
  // they begin, go on (for those who hear it) and end.
  void DeliverEvents() {
    ++steps;
    GatherContacts();
    events.clear();
    // Both lists are sorted by pair: one walk finds what began.
    auto before = touching.begin();
    for (const Touch& now : nowTouching) {
      while (before != touching.end() && before->key < now.key) ++before;
      const bool began = before == touching.end() || now.key < before->key;
      if (began && !Ignored(now.key)) events.push_back({now, Phase::Enter});
    }
    touching.swap(nowTouching);
    if (!ignored.empty()) std::erase_if(touching, [this](const Touch& touch) { return Ignored(touch.key); });
    GatherTriggerEvents();
    for (const Event& event : events) Notify(event);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { currentWorld = this; }

PhysicsWorld::~PhysicsWorld() {
  if (currentWorld == this) currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return currentWorld; }

void PhysicsWorld::FixedStep(float seconds) {
  impl_->Refresh();
  impl_->RememberVelocities();
  impl_->world.stepSimulation(seconds, 0, seconds);
  ++impl_->dispatcher.contactTests;
  impl_->WriteBackBodies();
  impl_->DeliverEvents();
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           unsigned layerMask, bool hitTriggers, const GameObject* ignoreRoot) {
  const float length = glm::length(direction);
  if (length < 1e-6F || !(maxDistance > 0.0F)) return false;
  const glm::vec3 dir = direction / length;
  if (impl_->shapesPending) {
    impl_->Refresh();
  }
  // Long rays lose float precision at the hit; nothing in a scene is this far.
  const float reach = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * reach);

  // Terrain last and only up to the nearest other hit: a heightfield walks
  // every cell along the ray, the costliest part of a long ray.
  enum class Pass { AllButTerrain, TerrainOnly };
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    unsigned mask = 0;
    bool triggers = false;
    const GameObject* ignore = nullptr;
    Pass pass = Pass::AllButTerrain;
    Closest(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* entry = static_cast<ColliderEntry*>(object->getUserPointer());
      if (entry == nullptr) return false;
      const Collider& collider = *entry->collider;
      if ((collider.shape() == ColliderShape::Terrain) != (pass == Pass::TerrainOnly)) return false;
      if (collider.isTrigger && !triggers) return false;
      if (collider.layer >= 0 && collider.layer < 32 && (mask & (1U << static_cast<unsigned>(collider.layer))) == 0) {
        return false;
      }
      if (ignore != nullptr && IsUnder(collider.gameObject(), *ignore)) return false;
      return RayMeetsBox(*entry);
    }
    // The broadphase's boxes of moving colliders are larger than their shapes:
    // a ray that misses the box round the shape misses the shape.
    bool RayMeetsBox(const ColliderEntry& entry) const {
      const btVector3 room(kRayRoom, kRayRoom, kRayRoom);
      btScalar along = 1.0F;
      btVector3 normal;
      return btRayAabb(m_rayFromWorld, m_rayToWorld, entry.low - room, entry.high + room, along, normal);
    }
  };
  Closest nearest(from, to);
  nearest.mask = layerMask;
  nearest.triggers = hitTriggers;
  nearest.ignore = ignoreRoot;
  impl_->world.rayTest(from, to, nearest);
  const btVector3 groundTo = nearest.hasHit() ? nearest.m_hitPointWorld + ToBt(dir * 0.01F) : to;
  Closest ground(from, groundTo);
  ground.mask = layerMask;
  ground.triggers = hitTriggers;
  ground.ignore = ignoreRoot;
  ground.pass = Pass::TerrainOnly;
  impl_->world.rayTest(from, groundTo, ground);
  const Closest* best = nullptr;
  if (nearest.hasHit()) best = &nearest;
  if (ground.hasHit() && (best == nullptr || (ground.m_hitPointWorld - from).length2() < (best->m_hitPointWorld - from).length2())) {
    best = &ground;
  }
  if (best == nullptr) return false;
  auto* entry = static_cast<ColliderEntry*>(best->m_collisionObject->getUserPointer());
  hit.collider = entry->collider;
  hit.point = ToGlm(best->m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(best->m_hitNormalWorld));
  hit.distance = glm::distance(origin, hit.point);
  return true;
}

namespace {

// A contact whose normal is this close to square with the motion is one the
// capsule slides along (a wall beside it, the floor under it), not one it hits.
constexpr float kGrazing = 1e-3F;

// What stops a walker: solid colliders on a layer of the mask that are not its
// own, and only those without a body unless bodies block it.
struct WalkerFilter {
  unsigned layerMask = 0;
  const GameObject* ignoreRoot = nullptr;
  bool bodiesBlock = true;
};

// Room round the box a walker's query reaches: Bullet counts shapes a hair
// apart as touching.
constexpr float kReachRoom = 0.01F;

// Whether a collider's shape, where it stands, reaches into the box: the
// broadphase's boxes of moving colliders are larger than their shapes, and
// most of what they let through for a walker's query lies wholly outside it.
bool Reaches(const btCollisionObject* object, const btDbvtVolume& box) {
  const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
  return TestAabbAgainstAabb2(entry->low, entry->high, box.Mins(), box.Maxs());
}

btDbvtVolume Roomier(btDbvtVolume box) {
  box.Expand(btVector3(kReachRoom, kReachRoom, kReachRoom));
  return box;
}

bool BlocksWalker(const btCollisionObject* object, const WalkerFilter& filter) {
  const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
  if (entry == nullptr) return false;
  if (!filter.bodiesBlock && entry->body != nullptr) return false;
  const Collider& collider = *entry->collider;
  if (collider.isTrigger) return false;
  const unsigned layerMask = filter.layerMask;
  const GameObject* ignoreRoot = filter.ignoreRoot;
  if (collider.layer >= 0 && collider.layer < 32 && (layerMask & (1U << static_cast<unsigned>(collider.layer))) == 0) {
    return false;
  }
  return ignoreRoot == nullptr || !IsUnder(collider.gameObject(), *ignoreRoot);
}

// Whether a walker's capsule swept from `feet` by `motion` can meet the
// terrain. A heightfield's ground never stops a clear capsule going up, nor
// one whose lowest point stays above the highest ground under its path: most
// sweeps of a walker (the lift for a step, the step across) then skip the
// costly test against its triangles.
bool GroundInReach(const TerrainCollider& terrain, const glm::vec3& feet, const glm::vec3& motion, float radius) {
  if (motion.x == 0.0F && motion.z == 0.0F) return false;  // up: never; down: by its heights
  const glm::vec3 end = feet + motion;
  const float highest = terrain.MaxHeightIn(std::min(feet.x, end.x) - radius, std::min(feet.z, end.z) - radius,
                                            std::max(feet.x, end.x) + radius, std::max(feet.z, end.z) + radius);
  return std::min(feet.y, end.y) <= highest;
}

// A walker's capsule, upright, its feet at the origin of its pose.
struct WalkerCapsule {
  btCapsuleShape shape;
  btVector3 lift;
  WalkerCapsule(float radius, float height)
      : shape(radius, std::max(0.0F, height - 2.0F * radius)), lift(0.0F, std::max(height, 2.0F * radius) * 0.5F, 0.0F) {}
  btTransform At(const glm::vec3& feet) const { return btTransform(btQuaternion::getIdentity(), ToBt(feet) + lift); }
};

}  // namespace

namespace {

// Sweeps `shape` against each prop whose box meets the box it sweeps through.
struct PropSweep : btDbvt::ICollide {
  const btConvexShape* shape = nullptr;
  const btTransform* from = nullptr;
  const btTransform* to = nullptr;
  btCollisionWorld::ConvexResultCallback* callback = nullptr;
  void Process(const btDbvtNode* leaf) override {
    auto* entry = static_cast<ColliderEntry*>(leaf->data);
    btCollisionObject* object = entry->object;
    if (callback->m_closestHitFraction == 0.0F || !callback->needsCollision(object->getBroadphaseHandle())) return;
    btCollisionWorld::objectQuerySingle(shape, *from, *to, object, object->getCollisionShape(),
                                        object->getWorldTransform(), *callback, 0.0F);
  }
};

// The box `shape` passes through from `from` to `to`.
btDbvtVolume SweptBox(const btConvexShape& shape, const btTransform& from, const btTransform& to) {
  btVector3 low;
  btVector3 high;
  btVector3 lowTo;
  btVector3 highTo;
  shape.getAabb(from, low, high);
  shape.getAabb(to, lowTo, highTo);
  low.setMin(lowTo);
  high.setMax(highTo);
  return btDbvtVolume::FromMM(low, high);
}

void SweepProps(const btDbvt& props, btNodeStack& stack, const btConvexShape& shape, const btTransform& from,
                const btTransform& to, btCollisionWorld::ConvexResultCallback& callback) {
  PropSweep sweep;
  sweep.shape = &shape;
  sweep.from = &from;
  sweep.to = &to;
  sweep.callback = &callback;
  props.collideTVNoStackAlloc(props.m_root, SweptBox(shape, from, to), stack, sweep);
}

// Sweeps `shape` against the terrains alone, as SweepProps would when no other prop is near.
void SweepGround(const std::vector<ColliderEntry*>& terrains, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, btCollisionWorld::ConvexResultCallback& callback) {
  const btDbvtVolume swept = SweptBox(shape, from, to);
  PropSweep sweep;
  sweep.shape = &shape;
  sweep.from = &from;
  sweep.to = &to;
  sweep.callback = &callback;
  for (const ColliderEntry* terrain : terrains) {
    // A terrain on a body is no prop: the full sweep leaves it out too.
    if (terrain->propLeaf != nullptr && Intersect(terrain->propLeaf->volume, swept)) sweep.Process(terrain->propLeaf);
  }
}

// Whether a prop that is not a terrain meets the box.
struct OtherThanGround : btDbvt::ICollide {
  bool found = false;
  void Process(const btDbvtNode* leaf) override {
    if (static_cast<const ColliderEntry*>(leaf->data)->collider->shape() != ColliderShape::Terrain) found = true;
  }
};

}  // namespace

bool PhysicsWorld::OnlyGroundIn(const glm::vec3& low, const glm::vec3& high) {
  if (impl_->shapesPending) {
    impl_->Refresh();
  }
  // With two terrains the order they are tried in could matter; the full sweep settles that.
  if (impl_->terrains.size() > 1) return false;
  if (impl_->props.m_root == nullptr) return true;
  OtherThanGround other;
  impl_->props.collideTVNoStackAlloc(impl_->props.m_root, btDbvtVolume::FromMM(ToBt(low), ToBt(high)), impl_->propStack,
                                     other);
  return !other.found;
}

bool PhysicsWorld::SweepCapsule(const glm::vec3& feet, const glm::vec3& motion, float radius, float height,
                                RaycastHit& hit, const GameObject& ignoreRoot, unsigned layerMask, bool bodiesBlock,
                                bool groundOnly) {
  const float length = glm::length(motion);
  if (length < 1e-6F || !(radius > 0.0F)) return false;
  if (impl_->shapesPending) {
    impl_->Refresh();
  }
  struct Closest : btCollisionWorld::ClosestConvexResultCallback {
    WalkerFilter filter;
    btVector3 direction;
    glm::vec3 feet{0.0F};
    glm::vec3 motion{0.0F};
    float radius = 0.0F;
    btDbvtVolume swept;
    Closest(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!BlocksWalker(object, filter) || !Reaches(object, swept)) return false;
      const Collider& collider = *static_cast<const ColliderEntry*>(object->getUserPointer())->collider;
      return collider.shape() != ColliderShape::Terrain ||
             GroundInReach(static_cast<const TerrainCollider&>(collider), feet, motion, radius);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
      const btVector3 normal = normalInWorldSpace
                                   ? result.m_hitNormalLocal
                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      // Touching something it moves away from, or along, does not stop it.
      if (normal.dot(direction) > -kGrazing) return 1.0F;
      return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
  };
  const WalkerCapsule capsule(radius, height);
  const btTransform from = capsule.At(feet);
  const btTransform to = capsule.At(feet + motion);
  Closest nearest(from.getOrigin(), to.getOrigin());
  nearest.filter = {layerMask, &ignoreRoot, bodiesBlock};
  nearest.feet = feet;
  nearest.motion = motion;
  nearest.radius = radius;
  nearest.swept = Roomier(SweptBox(capsule.shape, from, to));
  if (bodiesBlock) {
    impl_->world.convexSweepTest(&capsule.shape, from, to, nearest, 0.0F);
  } else if (groundOnly) {
    SweepGround(impl_->terrains, capsule.shape, from, to, nearest);
  } else {
    SweepProps(impl_->props, impl_->propStack, capsule.shape, from, to, nearest);
  }
  bool found = false;
  if (nearest.hasHit()) {
    hit.collider = static_cast<const ColliderEntry*>(nearest.m_hitCollisionObject->getUserPointer())->collider;
    hit.point = ToGlm(nearest.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(nearest.m_hitNormalWorld));
    hit.distance = nearest.m_closestHitFraction * length;
    found = true;
  }
  if (motion.x == 0.0F && motion.z == 0.0F && motion.y < 0.0F) {
    // Straight down onto the terrain: its lowest sphere is what lands first.
    const glm::vec3 bottom = feet + glm::vec3(0.0F, radius, 0.0F);
    for (const ColliderEntry* terrain : impl_->terrains) {
      if (!BlocksWalker(terrain->object, nearest.filter)) continue;
      RaycastHit ground;
      const float reach = found ? hit.distance : length;
      if (static_cast<const TerrainCollider*>(terrain->collider)->DropSphere(bottom, radius, reach, ground) &&
          (!found || ground.distance < hit.distance)) {
        hit = ground;
        hit.distance = std::max(0.0F, ground.distance);
        found = true;
      }
    }
  }
  return found;
}

glm::vec3 PhysicsWorld::Depenetrate(const glm::vec3& feet, float radius, float height, const GameObject& ignoreRoot,
                                    unsigned layerMask, bool bodiesBlock) {
  if (!(radius > 0.0F)) return feet;
  if (impl_->shapesPending) {
    impl_->Refresh();
  }
  struct Deepest : btCollisionWorld::ContactResultCallback {
    WalkerFilter filter;
    const btCollisionObject* self = nullptr;
    btDbvtVolume reach;
    bool groundClear = false;
    btScalar depth = 0.0F;
    btVector3 out{0.0F, 0.0F, 0.0F};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!BlocksWalker(object, filter) || !Reaches(object, reach)) return false;
      return !groundClear || static_cast<const ColliderEntry*>(object->getUserPointer())->collider->shape() != ColliderShape::Terrain;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                             const btCollisionObjectWrapper* /*b*/, int /*partB*/, int /*indexB*/) override {
      if (point.getDistance() >= depth) return 0.0F;
      depth = point.getDistance();
      // Bullet's normal points from the second object to the first.
      out = a->getCollisionObject() == self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      return 0.0F;
    }
  };
  const WalkerCapsule capsule(radius, height);
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCapsuleShape*>(&capsule.shape));
  glm::vec3 at = feet;
  // Under the terrain's surface is inside it, though no triangle touches a
  // capsule wholly below: up onto the ground first.
  const WalkerFilter filter{layerMask, &ignoreRoot, bodiesBlock};
  for (const ColliderEntry* terrain : impl_->terrains) {
    RaycastHit ground;
    if (BlocksWalker(terrain->object, filter) &&
        static_cast<const TerrainCollider*>(terrain->collider)->DropSphere(at + glm::vec3(0.0F, radius, 0.0F), radius,
                                                                           0.0F, ground) &&
        ground.distance < 0.0F) {
      at.y -= ground.distance - 0.001F;
    }
  }
  // A capsule whose lowest sphere is above where that sphere would first
  // touch the ground is clear of it all the way up: each higher sphere of it
  // is clear too. The costly test against the triangles is then left out.
  const auto groundClear = [&](const glm::vec3& where) {
    return std::none_of(impl_->terrains.begin(), impl_->terrains.end(), [&](const ColliderEntry* terrain) {
      RaycastHit ground;
      return BlocksWalker(terrain->object, filter) &&
             static_cast<const TerrainCollider*>(terrain->collider)
                 ->DropSphere(where + glm::vec3(0.0F, radius, 0.0F), radius, 0.0F, ground);
    });
  };
  // Out of the deepest overlap, a few times for corners.
  for (int round = 0; round < 4; ++round) {
    const btTransform pose = capsule.At(at);
    probe.setWorldTransform(pose);
    Deepest deepest;
    deepest.filter = filter;
    deepest.self = &probe;
    btVector3 low;
    btVector3 high;
    capsule.shape.getAabb(pose, low, high);
    deepest.reach = Roomier(btDbvtVolume::FromMM(low, high));
    deepest.groundClear = groundClear(at);
    impl_->world.contactTest(&probe, deepest);
    if (deepest.depth >= 0.0F) break;
    at += ToGlm(deepest.out) * (-deepest.depth + 0.001F);
  }
  return at;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  const PairKey key = MakeKey(&a, &b);
  if (!ignore) {
    impl_->ignored.erase(key);
    return;
  }
  impl_->ignored.insert(key);
  std::erase_if(impl_->touching, [&key](const Touch& touch) { return touch.key == key; });
  if (const auto touch = impl_->triggerTouching.find(key); touch != impl_->triggerTouching.end()) {
    Impl::Untouched(key);
    impl_->triggerTouching.erase(touch);
  }
  auto* entryA = static_cast<ColliderEntry*>(a.worldHandle);
  auto* entryB = static_cast<ColliderEntry*>(b.worldHandle);
  if (entryA == nullptr || entryB == nullptr) return;
  btBroadphaseProxy* proxyA = entryA->object->getBroadphaseHandle();
  btBroadphaseProxy* proxyB = entryB->object->getBroadphaseHandle();
  if (proxyA == nullptr || proxyB == nullptr) return;
  impl_->world.getPairCache()->removeOverlappingPair(proxyA, proxyB, &impl_->dispatcher);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
  return impl_->ignored.count(MakeKey(&a, &b)) != 0;
}

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { impl_->world.setGravity(ToBt(gravity)); }

void PhysicsWorld::Add(Collider& collider) { impl_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) { impl_->Remove(collider); }

void PhysicsWorld::Add(Rigidbody& body) { impl_->RebuildFor(body); }

void PhysicsWorld::Remove(Rigidbody& body) { RemoveBody(body, true); }

void PhysicsWorld::Forget(Rigidbody& body) { RemoveBody(body, false); }

void PhysicsWorld::RemoveBody(Rigidbody& body, bool hierarchyIntact) {
  // Its colliders stay, now as plain colliders (or under another body).
  body.worldHandle = nullptr;
  if (body.registeredColliders == 0) return;
  // They are under it, unless one moved away since it joined: then look at all.
  std::vector<Collider*> colliders;
  if (hierarchyIntact) {
    Impl::CollectRegistered(body.transform(), colliders);
    std::erase_if(colliders, [&body](const Collider* collider) {
      return static_cast<const ColliderEntry*>(collider->worldHandle)->body != &body;
    });
  }
  if (static_cast<int>(colliders.size()) != body.registeredColliders) {
    colliders.clear();
    for (auto& entry : impl_->entries) {
      if (entry->body == &body) colliders.push_back(entry->collider);
    }
  }
  for (Collider* collider : colliders) {
    impl_->Remove(*collider);
  }
  for (Collider* collider : colliders) {
    if (collider->isActiveAndEnabled() && !collider->IsBeingDestroyed()) impl_->Add(*collider);
  }
}

namespace {

btRigidBody* DynamicBody(const Rigidbody& body) {
  auto* entry = static_cast<ColliderEntry*>(body.worldHandle);
  if (entry == nullptr || !entry->dynamic) return nullptr;
  return entry->rigid.get();
}

}  // namespace

glm::vec3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
  const btRigidBody* rigid = DynamicBody(body);
  return rigid == nullptr ? glm::vec3(0.0F) : ToGlm(rigid->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& body, const glm::vec3& velocity) {
  if (btRigidBody* rigid = DynamicBody(body)) rigid->setLinearVelocity(ToBt(velocity));
}

void PhysicsWorld::AddImpulse(Rigidbody& body, const glm::vec3& impulse) {
  if (btRigidBody* rigid = DynamicBody(body)) rigid->applyCentralImpulse(ToBt(impulse));
}

void PhysicsWorld::AddForce(Rigidbody& body, const glm::vec3& force) {
  if (btRigidBody* rigid = DynamicBody(body)) rigid->applyCentralForce(ToBt(force));
}

void PhysicsWorld::SyncTransforms() { impl_->SyncTransforms(); }

std::uint64_t PhysicsWorld::solidRevision() const { return impl_->solidRevision; }

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->entries.size()); }

}  // namespace platform

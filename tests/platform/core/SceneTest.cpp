/*
 * Tests how scenes are loaded, closed and searched, and how objects live across a load. Most tests
 * build TwoScenes, ask for a load and advance the engine frame by frame with Tick. Recorded
 * objects push lines such as "Old.Update" into a shared journal, and comparing it with an exact
 * list checks both which callbacks ran and in what order. SceneManager, Object and GameObject are
 * used through static calls, so a TestEngine has to exist before a test makes any of them. The
 * last tests cover prefab copies and tags with an engine of their own.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/LifecycleRecorder.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::AddRecorded;
using testsupport::Journal;
using Recorder = testsupport::LifecycleRecorder;


// Declared only here, so a search by this type can match nothing but the objects a test adds it
// to.
class Marker : public Component {};

// Scene "A" holds one recorded object, "Old"; scene "B" holds "New1" and "New2".
struct TwoScenes {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;

  // The build callbacks keep a pointer to this struct, so it must stay where it was built. The
  // single Tick gets Old's start-up callbacks over with, and clearing the journal afterwards lets
  // each test begin with an empty one.
  TwoScenes() {
    t.engine.SetBuildList({{"A", [this] { AddRecorded(journal, "Old"); }},
                           {"B", [this] {
                              AddRecorded(journal, "New1");
                              AddRecorded(journal, "New2");
                            }}});
    t.engine.OpenScene(0);
    t.Tick(1);
    journal.clear();
  }

  // Looks the object up on each call and dereferences the result unchecked, so call it only while
  // scene A is open.
  Recorder& Old() { return *t.engine.FindPath("Old")->GetComponent<Recorder>(); }
  std::string SceneName() { return SceneManager::GetActiveScene().name(); }
};

class SynchronousLoad : public ::testing::TestWithParam<std::function<void()>> {};

// The request is made from inside Old's Update, in the middle of a frame. The expected journal
// shows that frame running to its end in scene A, LateUpdate included. Old then closes before
// anything in B is built, and both new objects are awake before either one starts.
TEST_P(SynchronousLoad, TakesEffectAfterTheFrameThatAskedForIt) {
  TwoScenes s;
  const auto request = GetParam();
  s.Old().On("Update", [&s, request] {
    // The scene name is read straight after the request, so a load that switched at once would
    // write "in B" here.
    request();
    s.journal.push_back("after the request, in " + s.SceneName());
  });
  s.Old().On("LateUpdate", [&s] { s.journal.push_back("late, in " + s.SceneName()); });
  s.t.Tick(1);
  // The new scene starts in the frame that built it, before that frame is drawn.
  EXPECT_THAT(s.journal, ElementsAre("Old.Update", "after the request, in A", "Old.LateUpdate", "late, in A",
                                     "Old.OnDisable", "Old.OnDestroy", "New1.Awake", "New1.OnEnable", "New2.Awake",
                                     "New2.OnEnable", "New1.Start", "New2.Start"));
  EXPECT_EQ(s.SceneName(), "B");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(s.t.engine.FindPath("Old"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByIndexOrName, SynchronousLoad,
                         ::testing::Values([] { SceneManager::LoadScene(1); },
                                           [] { SceneManager::LoadScene("B"); }));

// Goes from A to B and back to A, so the kept objects must outlive two closings. Only the root is
// marked; its child has to come along with it.
TEST(Scene, ObjectsMarkedDontDestroyOnLoadSurviveLoadsAndKeepUpdating) {
  TwoScenes s;
  Recorder& keeper = AddRecorded(s.journal, "Keeper");
  AddRecorded(s.journal, "KeeperChild", &keeper.gameObject());
  Object::DontDestroyOnLoad(&keeper.gameObject());
  // A Ref turns false once its object is destroyed, which lets the test check it before following
  // it.
  Ref<Recorder> kept = &keeper;
  s.t.Tick(1);
  s.journal.clear();

  SceneManager::LoadScene("B");
  s.t.Tick(1);
  SceneManager::LoadScene("A");
  s.t.Tick(1);
  ASSERT_TRUE(kept);
  EXPECT_EQ(&kept->gameObject().scene(), &s.t.engine.persistentScene());
  EXPECT_NE(s.t.engine.FindPath("Keeper/KeeperChild"), nullptr);
  // Both names begin with "Keeper", so the one prefix covers the parent and the child. Neither may
  // be switched off or destroyed by a load.
  for (const std::string& entry : s.journal) {
    EXPECT_FALSE(entry.ends_with("OnDisable") && entry.starts_with("Keeper")) << entry;
    EXPECT_FALSE(entry.ends_with("OnDestroy") && entry.starts_with("Keeper")) << entry;
  }
  // One Update for each of the two frames since the journal was cleared: a load neither skips nor
  // repeats one.
  EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Keeper.Update"), 2);
}

TEST(Scene, AnAsynchronousLoadClimbsToNinetyPercentThenSwitchesAndReportsDone) {
  TwoScenes s;
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("B");
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone());
  std::vector<float> progress;
  int frames = 0;
  // The limit of 600 frames makes a load that never finishes fail the test instead of hanging it.
  while (!load->isDone() && frames < 600) {
    s.t.Tick(1);
    ++frames;
    // The finishing frame is left out of the samples: progress is then 1.0 and the scene is B, so
    // the checks made for a load still under way would fail.
    if (load->isDone()) break;
    progress.push_back(load->progress());
    EXPECT_EQ(s.SceneName(), "A") << "frame " << frames;
  }
  ASSERT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0F);
  EXPECT_EQ(s.SceneName(), "B");
  // Started in the frame that built it, as a synchronous load is.
  EXPECT_THAT(s.journal, ::testing::IsSupersetOf({"New1.Start", "New2.Start"}));
  // Update waits for the following frame, and the loop stopped at the one that built the scene.
  EXPECT_THAT(s.journal, ::testing::Not(::testing::Contains("New1.Update")));
  // With fewer than two samples the comparisons below would prove nothing about climbing, and
  // back() on an empty vector is undefined.
  ASSERT_GE(progress.size(), 2U);
  EXPECT_NEAR(progress.back(), 0.9F, 1e-5F);
  for (std::size_t i = 1; i < progress.size(); ++i) {
    EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LE(progress[i], 0.9F + 1e-5F);
  }
  EXPECT_GT(progress.back(), progress.front());
}

class UnknownScene : public ::testing::TestWithParam<std::function<void()>> {};

TEST_P(UnknownScene, IsLoggedAndChangesNothing) {
  TwoScenes s;
  GetParam()();
  // Thirty frames rather than one, so that a load wrongly begun in the background would have time
  // to show itself.
  s.t.Tick(30);
  EXPECT_TRUE(s.t.log.Contains("couldn't be loaded"));
  EXPECT_EQ(s.SceneName(), "A");
  ASSERT_NE(s.t.engine.FindPath("Old"), nullptr);
  // Old may only have gone on updating; any line about closing, or about a new object, means the
  // request had an effect.
  for (const std::string& entry : s.journal) EXPECT_TRUE(entry == "Old.Update" || entry == "Old.LateUpdate") << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, UnknownScene,
    ::testing::Values([] { SceneManager::LoadScene(7); }, [] { SceneManager::LoadScene(-1); },
                      [] { SceneManager::LoadScene("Nowhere"); },
                      [] { EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr); },
                      [] { EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr); }));

// Old's OnDestroy creates another object while its scene is closing. That object is woken, then
// disabled and destroyed before New1 is built, so it neither leaks into scene B nor gets a Start.
TEST(Scene, ObjectsSpawnedWhileTheOldSceneClosesCloseWithIt) {
  TwoScenes s;
  Ref<GameObject> spawned;
  s.Old().On("OnDestroy", [&s, &spawned] { spawned = &AddRecorded(s.journal, "Spawned").gameObject(); });
  SceneManager::LoadScene("B");
  s.t.Tick(1);
  EXPECT_FALSE(spawned);
  EXPECT_THAT(s.journal, ElementsAre("Old.Update", "Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy",
                                     "Spawned.Awake", "Spawned.OnEnable", "Spawned.OnDisable", "Spawned.OnDestroy",
                                     "New1.Awake", "New1.OnEnable", "New2.Awake", "New2.OnEnable", "New1.Start",
                                     "New2.Start"));
  s.journal.clear();
  // A second frame shows that only B's objects are updated and that every Update comes before the
  // first LateUpdate.
  s.t.Tick(1);
  EXPECT_THAT(s.journal, ElementsAre("New1.Update", "New2.Update", "New1.LateUpdate", "New2.LateUpdate"));
}

TEST(Scene, FindObjectOfTypeSearchesPersistentObjectsAndSkipsInactiveOnesUnlessAsked) {
  TwoScenes s;
  GameObject* hidden = GameObject::Create("Hidden");
  Marker& hiddenMarker = hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Marker>(true), &hiddenMarker);

  GameObject* keeper = GameObject::Create("Keeper");
  Marker& keptMarker = keeper->AddComponent<Marker>();
  Object::DontDestroyOnLoad(keeper);
  // Hidden is inactive and is passed over, so the search goes on to the persistent object.
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), &keptMarker);
  // ElementsAre also fixes the order: the active scene's object comes before the persistent one.
  EXPECT_THAT(Object::FindObjectsOfType<Marker>(true), ElementsAre(&hiddenMarker, &keptMarker));

  SceneManager::LoadScene("B");
  s.t.Tick(1);
  // Hidden went away with scene A, so even a search that includes inactive objects finds only the
  // persistent marker.
  EXPECT_EQ(Object::FindObjectOfType<Marker>(true), &keptMarker);
  Object::Destroy(keeper);
  // No Tick comes between, so a destroyed object must drop out of searches at once.
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
}

TEST(Scene, InstantiateBuildsTheNamedPrefabAndWakesTheCopyOnceItIsBuilt) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  // The journal gets "built" as the builder's last act, so any Awake listed before it would mean
  // the copy woke while half made.
  t.engine.prefabs().Register("Crate", [&journal](GameObject& root) {
    root.AddComponent<Recorder>(journal);
    AddRecorded(journal, "Lid", &root);
    journal.emplace_back("built");
  });
  GameObject* shelf = GameObject::Create("Shelf");
  // The shelf is off the origin so that world and local positions differ. A copy at world (3, 0,
  // 0) sits at local (3, -1, 0), and the check below would catch the two being mixed up.
  shelf->transform().SetPosition({0.0F, 1.0F, 0.0F});
  const glm::quat turned = glm::angleAxis(glm::radians(90.0F), glm::vec3(0.0F, 1.0F, 0.0F));

  GameObject* crate = Object::Instantiate("Crate", {3.0F, 0.0F, 0.0F}, turned, shelf);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->name(), "Crate(Clone)");
  EXPECT_THAT(journal, ElementsAre("built", "Crate(Clone).Awake", "Crate(Clone).OnEnable", "Lid.Awake", "Lid.OnEnable"));
  EXPECT_EQ(crate->transform().parent(), &shelf->transform());
  EXPECT_NEAR(glm::distance(crate->transform().position(), glm::vec3(3.0F, 0.0F, 0.0F)), 0.0F, 1e-5F);
  EXPECT_NEAR(glm::abs(glm::dot(crate->transform().rotation(), turned)), 1.0F, 1e-5F);
  EXPECT_EQ(t.engine.FindPath("Shelf/Crate(Clone)/Lid"), crate->Find("Lid"));
}

TEST(Scene, InstantiatingAnUnknownPrefabLogsAndGivesNothing) {
  testsupport::TestEngine t;
  EXPECT_EQ(Object::Instantiate("Unicorn"), nullptr);
  EXPECT_TRUE(t.log.Contains("Unicorn"));
  EXPECT_TRUE(t.engine.activeScene().objects().empty());
}

// Objects with one tag share its text; each still changes its own.
TEST(Scene, AnObjectsTagIsItsOwnToChange) {
  testsupport::TestEngine t;
  GameObject& first = *GameObject::Create("First");
  GameObject& second = *GameObject::Create("Second");
  EXPECT_EQ(first.tag(), "Untagged");
  first.SetTag("NPC");
  // The text passed in belongs to the first object, whose tag changes on the next line. The second
  // must still read "NPC" afterwards.
  second.SetTag(first.tag());
  first.SetTag("Player");
  EXPECT_TRUE(first.CompareTag("Player"));
  EXPECT_TRUE(second.CompareTag("NPC"));
  EXPECT_FALSE(second.CompareTag("Player"));
  // The temporary string is gone when this statement ends, so the next check also shows that the
  // tag does not depend on the caller's text.
  second.SetTag(std::string("Untagged"));
  EXPECT_EQ(second.tag(), "Untagged");
}

}  // namespace
}  // namespace platform

/*
 * Checks the order in which components get Awake, OnEnable, Start, Update, LateUpdate and
 * OnDisable as objects are built, activated, disabled, moved or freed. Recorders append an entry
 * such as "One.Awake" to a shared journal, and the tests compare the whole journal, so an extra or
 * missing call fails as surely as a misplaced one. Scenes are built through a build list or
 * between BeginBuild and EndBuild, which hold waking back until the build ends; outside a build an
 * active object's component wakes as it is added.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "support/LifecycleRecorder.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::AddRecorded;
using testsupport::Journal;
using Recorder = testsupport::LifecycleRecorder;


// Overrides Update but calls the base one, which means "I have nothing to do".
class IdleUpdater : public Component {
 public:
  // Counts before handing on to the base, so that calls shows how often the engine came back.
  void Update() override {
    ++calls;
    Component::Update();
  }
  int calls = 0;
};

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("the wheel came off"); }
};

// Outside a build the recorder of an active object wakes inside AddComponent, so the journal
// already holds its Awake and OnEnable on return. Tests not interested in them clear the journal
// afterwards.
GameObject* WithRecorder(Journal& journal, const std::string& name, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<Recorder>(journal);
  return object;
}

TEST(Lifecycle, ASceneWakesEveryObjectAfterItIsBuiltAndStartsThemBeforeTheFirstUpdate) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  t.engine.SetBuildList({{"A", [&journal] {
                            GameObject* one = GameObject::Create("One");
                            WithRecorder(journal, "Two");
                            // One was created first but gets its recorder after Two has one. The
                            // expected order shows that waking follows the objects, not the order
                            // in which components were added.
                            one->AddComponent<Recorder>(journal);
                            journal.emplace_back("built");
                          }}});
  t.engine.OpenScene(0);
  EXPECT_THAT(journal, ElementsAre("built", "One.Awake", "One.OnEnable", "Two.Awake", "Two.OnEnable"));

  journal.clear();
  t.Tick(2);
  // Each phase passes over both objects before the next begins, and the second frame has no Start.
  EXPECT_THAT(journal, ElementsAre("One.Start", "Two.Start", "One.Update", "Two.Update", "One.LateUpdate",
                                   "Two.LateUpdate", "One.Update", "Two.Update", "One.LateUpdate", "Two.LateUpdate"));
}

TEST(Lifecycle, ObjectsBuiltInactiveSleepUntilTheirFirstActivationWhichWakesChildrenInHierarchyOrder) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Ref<GameObject> parent;
  t.engine.SetBuildList({{"A", [&] {
                            parent = WithRecorder(journal, "Parent");
                            parent->SetActive(false);
                            GameObject* first = WithRecorder(journal, "First", parent.get());
                            // Hidden is switched off in its own right, so activating Parent leaves
                            // it asleep and it has no entry in any list below.
                            WithRecorder(journal, "Hidden", parent.get())->SetActive(false);
                            WithRecorder(journal, "Grandchild", first);
                            WithRecorder(journal, "Last", parent.get());
                          }}});
  t.engine.OpenScene(0);
  t.Tick(2);
  EXPECT_THAT(journal, IsEmpty());

  parent->SetActive(true);
  // Waking goes depth first: Grandchild comes straight after its parent First, ahead of First's
  // sibling Last. Each component gets Awake and OnEnable together before the next one wakes.
  EXPECT_THAT(journal, ElementsAre("Parent.Awake", "Parent.OnEnable", "First.Awake", "First.OnEnable",
                                   "Grandchild.Awake", "Grandchild.OnEnable", "Last.Awake", "Last.OnEnable"));

  journal.clear();
  parent->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("Parent.OnDisable", "First.OnDisable", "Grandchild.OnDisable", "Last.OnDisable"));

  journal.clear();
  parent->SetActive(true);
  t.Tick(1);
  // Awake does not come a second time. Start comes only now, because no frame ran between the
  // first activation and the switching off.
  EXPECT_THAT(journal, ElementsAre("Parent.OnEnable", "First.OnEnable", "Grandchild.OnEnable", "Last.OnEnable",
                                   "Parent.Start", "First.Start", "Grandchild.Start", "Last.Start", "Parent.Update",
                                   "First.Update", "Grandchild.Update", "Last.Update", "Parent.LateUpdate",
                                   "First.LateUpdate", "Grandchild.LateUpdate", "Last.LateUpdate"));
}

TEST(Lifecycle, ADisabledBehaviourAwakesButGetsNothingElseUntilItIsEnabled) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject* object = GameObject::Create("Lamp");
  auto& lamp = object->AddComponent<Recorder>(journal);
  journal.clear();
  // Switched off before its object ever woke.
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  auto& late = sleeper->AddComponent<Recorder>(journal);
  // Disabled while its object sleeps, so activating the object brings Awake but no OnEnable.
  late.SetEnabled(false);
  sleeper->SetActive(true);
  // Lamp was awake and enabled, but no frame has run yet, so OnDisable is its only entry and the
  // two frames below bring it no Start.
  lamp.SetEnabled(false);
  t.Tick(2);
  EXPECT_THAT(journal, ElementsAre("Sleeper.Awake", "Lamp.OnDisable"));

  journal.clear();
  late.SetEnabled(true);
  t.Tick(1);
  // Start was held back, not lost: it comes once the component is enabled, ahead of its first
  // Update.
  EXPECT_THAT(journal, ElementsAre("Sleeper.OnEnable", "Sleeper.Start", "Sleeper.Update", "Sleeper.LateUpdate"));
}

TEST(Lifecycle, AComponentAddedAtRunTimeAwakensAtOnceWhenItsObjectIsActive) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject* host = WithRecorder(journal, "Host");
  GameObject* asleep = GameObject::Create("Asleep");
  asleep->SetActive(false);
  t.Tick(1);
  journal.clear();

  host->GetComponent<Recorder>()->On("Update", [&] {
    // The size check lets this add a component in the first frame only, as the host has two
    // recorders from then on.
    if (host->GetComponents<Recorder>().size() == 1) host->AddComponent<Recorder>(journal, "Added");
  });
  // Its object is inactive, so this recorder must leave no entry at all.
  asleep->AddComponent<Recorder>(journal);
  t.Tick(2);
  // Added wakes in the middle of the host's Update, but has no Start, Update or LateUpdate in that
  // frame. Its Start opens the next frame, before the host's Update.
  EXPECT_THAT(journal, ElementsAre("Host.Update", "Added.Awake", "Added.OnEnable", "Host.LateUpdate", "Added.Start",
                                   "Host.Update", "Added.Update", "Host.LateUpdate", "Added.LateUpdate"));
}

TEST(Lifecycle, AComponentWhoseAwakeDeactivatesItsObjectKeepsTheLaterComponentsAsleep) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject* object = GameObject::Create("Box");
  object->SetActive(false);
  auto& first = object->AddComponent<Recorder>(journal, "First");
  object->AddComponent<Recorder>(journal, "Second");
  bool once = true;
  first.On("Awake", [&] {
    // std::exchange clears the flag and returns its old value, so only the first call switches the
    // object off.
    if (std::exchange(once, false)) object->SetActive(false);
  });
  object->SetActive(true);
  // First was awake but not yet enabled when its object went inactive, so it gets neither OnEnable
  // nor OnDisable, and Second is not reached.
  EXPECT_THAT(journal, ElementsAre("First.Awake"));

  journal.clear();
  object->SetActive(true);
  // The second activation takes up where the first broke off: First lacks only OnEnable, while
  // Second still needs both.
  EXPECT_THAT(journal, ElementsAre("First.OnEnable", "Second.Awake", "Second.OnEnable"));
}

TEST(Lifecycle, AnObjectActivatedDuringItsOwnBuildWakesWhenTheBuildEnds) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  t.engine.SetBuildList({{"A", [&journal] {
                            GameObject* early = WithRecorder(journal, "Early");
                            GameObject* toggled = WithRecorder(journal, "Toggled");
                            toggled->SetActive(false);
                            // Switching off and on during the build leaves no trace, since nothing
                            // is awake yet to be disabled or enabled.
                            toggled->SetActive(true);
                            // Added after Toggled was made, yet it wakes before Toggled, because
                            // an object's components wake together in that object's turn.
                            early->AddComponent<Recorder>(journal, "EarlyExtra");
                            journal.emplace_back("built");
                          }}});
  t.engine.OpenScene(0);
  EXPECT_THAT(journal, ElementsAre("built", "Early.Awake", "Early.OnEnable", "EarlyExtra.Awake", "EarlyExtra.OnEnable",
                                   "Toggled.Awake", "Toggled.OnEnable"));
}

// Once the build ends it has ended for all its objects: what an early
// object's Awake does to a later one (a component added, an activation)
// takes effect at once, not at the later one's turn.
TEST(Lifecycle, AnAwakeAtTheEndOfABuildActsOnLaterObjectsOfItAtOnce) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  t.engine.SetBuildList({{"A", [&journal] {
                            GameObject* first = WithRecorder(journal, "First");
                            GameObject* hidden = WithRecorder(journal, "Hidden");
                            hidden->SetActive(false);
                            GameObject* last = WithRecorder(journal, "Last");
                            first->GetComponent<Recorder>()->On("Awake", [&journal, hidden, last] {
                              // Hidden would be passed over as inactive. Activating it here wakes
                              // it inside First's Awake.
                              hidden->SetActive(true);
                              // Added wakes at once, even before the recorder that Last already
                              // had, which waits for Last's turn.
                              last->AddComponent<Recorder>(journal, "Added");
                            });
                          }}});
  t.engine.OpenScene(0);
  // First.OnEnable follows the four nested entries, because it has to wait until First's Awake
  // returns.
  EXPECT_THAT(journal, ElementsAre("First.Awake", "Hidden.Awake", "Hidden.OnEnable", "Added.Awake", "Added.OnEnable",
                                   "First.OnEnable", "Last.Awake", "Last.OnEnable"));
}

// An object of a build freed before its turn to wake (by a frame run inside
// the build, before its end or during it) is passed over; one made after it,
// perhaps where it was, wakes in its own turn.
TEST(Lifecycle, AnObjectOfABuildFreedBeforeItsTurnToWakeIsPassedOver) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  // The build is opened and closed by hand so that frames can run inside it.
  t.engine.BeginBuild();
  GameObject* first = WithRecorder(journal, "First");
  GameObject* doomed = WithRecorder(journal, "Doomed");
  GameObject* late = WithRecorder(journal, "Late");
  first->GetComponent<Recorder>()->On("Awake", [&t, late] {
    Object::Destroy(late);
    // Runs a frame while EndBuild is still waking objects, so Late is freed between First's turn
    // and its own.
    t.Tick(1);
  });
  Object::Destroy(doomed);
  // The frame frees Doomed while the build is still open, before Replacement is made.
  t.Tick(1);
  WithRecorder(journal, "Replacement");
  t.engine.EndBuild();
  EXPECT_THAT(journal, ElementsAre("First.Awake", "First.OnEnable", "Replacement.Awake", "Replacement.OnEnable"));
}

TEST(Lifecycle, AComponentThatRunsTheBaseUpdateIsNoLongerUpdated) {
  testsupport::TestEngine t;
  auto& idle = GameObject::Create("Idle")->AddComponent<IdleUpdater>();
  t.Tick(5);
  // The call in the first frame reaches the base Update; the four later frames leave the component
  // out.
  EXPECT_EQ(idle.calls, 1);
}

TEST(Lifecycle, AnExceptionInUpdateIsLoggedAndTheOtherComponentsStillUpdate) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject::Create("Broken")->AddComponent<Thrower>();
  WithRecorder(journal, "Fine");
  t.Tick(2);
  EXPECT_THAT(journal, ElementsAre("Fine.Awake", "Fine.OnEnable", "Fine.Start", "Fine.Update", "Fine.LateUpdate",
                                   "Fine.Update", "Fine.LateUpdate"));
  // One entry for each frame: a component that throws stays in the update and is called again in
  // the next.
  EXPECT_EQ(t.log.Count("the wheel came off"), 2U);
  EXPECT_TRUE(t.log.Contains("Update of Broken"));
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject* closet = GameObject::Create("Closet");
  closet->SetActive(false);
  GameObject* coat = WithRecorder(journal, "Coat");
  journal.clear();

  // Coat itself is never switched off. It goes inactive through its place under Closet, so moving
  // it to the root is enough to enable it again.
  coat->transform().SetParent(&closet->transform());
  EXPECT_FALSE(coat->activeInHierarchy());
  coat->transform().SetParent(nullptr);
  EXPECT_TRUE(coat->activeInHierarchy());
  EXPECT_THAT(journal, ElementsAre("Coat.OnDisable", "Coat.OnEnable"));
}

}  // namespace
}  // namespace platform

/*
 * Pins down when a destroyed object or component really goes: Destroy marks it, the rest of the
 * frame skips it, and at the frame's end it hears OnDisable and OnDestroy and is freed. Recorders
 * write each lifecycle call to a journal, and some run a callback in the middle of a call to
 * destroy or create things. Most journal tests tick once to get the first-frame calls over, clear
 * the journal, act, tick again and compare. Refs show whether the target is still alive, and the
 * delayed cases count frames of game time.
 */
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/LifecycleRecorder.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::AddRecorded;
using testsupport::Journal;
using Recorder = testsupport::LifecycleRecorder;


// Keeps the entries of one object, for tests where the order between different objects is not the
// point.
Journal Of(const Journal& journal, std::string_view object) { return testsupport::EntriesOf(journal, object); }

// The victim is added last, so its Update would come after the killer's in the same frame. Its
// absence from the list shows that the mark takes effect at once, while the Ref still finds the
// object in both Update and LateUpdate.
TEST(Destroy, AnObjectDestroyedDuringUpdateIsSkippedForTheRestOfTheFrameAndGoesAtItsEnd) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Recorder& killer = AddRecorded(journal, "Killer");
  AddRecorded(journal, "Bystander");
  Ref<GameObject> victim = &AddRecorded(journal, "Victim").gameObject();
  t.Tick(1);
  journal.clear();

  killer.On("Update", [&] {
    Object::Destroy(victim.get());
    journal.push_back(victim ? "victim still there" : "victim gone");
  });
  killer.On("LateUpdate", [&] { journal.push_back(victim ? "victim still there" : "victim gone"); });
  t.Tick(1);
  EXPECT_THAT(journal, ElementsAre("Killer.Update", "victim still there", "Bystander.Update", "Killer.LateUpdate",
                                   "victim still there", "Bystander.LateUpdate", "Victim.OnDisable",
                                   "Victim.OnDestroy"));
  EXPECT_FALSE(victim);

  journal.clear();
  // Empty callbacks replace the old ones, which would otherwise go on calling Destroy through an
  // empty Ref in each later frame.
  killer.On("Update", [] {});
  killer.On("LateUpdate", [] {});
  t.Tick(1);
  EXPECT_THAT(Of(journal, "Victim"), IsEmpty());
}

TEST(Destroy, ADestroyedComponentLeavesItsObjectAndTheOtherComponentsWorking) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Recorder& doomed = AddRecorded(journal, "Host");
  GameObject& host = doomed.gameObject();
  // Both recorders sit on one object and so write the same name. The number of entries, not their
  // text, tells whether one or two of them ran.
  Recorder& kept = host.AddComponent<Recorder>(journal);
  Ref<Recorder> doomedRef = &doomed;
  t.Tick(1);
  journal.clear();

  // The doomed recorder was added first and has had its Update by now. It misses LateUpdate, so
  // that call appears once, from the kept one.
  kept.On("Update", [&] { Object::Destroy(doomedRef.get()); });
  t.Tick(1);
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(host.GetComponents<Recorder>().size(), 1U);
  // The first Update ran before the destroy; the second recorder's did not.
  EXPECT_THAT(journal, ElementsAre("Host.Update", "Host.Update", "Host.LateUpdate", "Host.OnDisable",
                                   "Host.OnDestroy"));

  journal.clear();
  kept.On("Update", [] {});
  t.Tick(1);
  EXPECT_THAT(journal, ElementsAre("Host.Update", "Host.LateUpdate"));
}

// A reference may be taken any time up to the end, even by the dying
// component's own OnDestroy: each reads empty once it is freed.
TEST(Destroy, RefsTakenAtAnyTimeBeforeTheEndReadEmptyOnceItIsFreed) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Recorder& watched = AddRecorded(journal, "Watched");
  Ref<Recorder> early = &watched;
  Ref<Recorder> late;
  Ref<GameObject> owner;
  // By now the component is being torn down, but it and its object still exist, so both can be
  // referenced. These late Refs must be emptied just like the early one.
  watched.On("OnDestroy", [&] {
    late = &watched;
    owner = &watched.gameObject();
  });
  t.Tick(1);
  // Destroy does not free anything yet, which is why the early Ref still holds until the next tick
  // has finished.
  Object::Destroy(&watched.gameObject());
  EXPECT_TRUE(early);
  t.Tick(1);
  EXPECT_FALSE(early);
  EXPECT_FALSE(late);
  EXPECT_FALSE(owner);
}

TEST(Destroy, DestroyingAParentTakesItsChildrenEachDisabledThenDestroyed) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  GameObject& parent = AddRecorded(journal, "Parent").gameObject();
  GameObject& child = AddRecorded(journal, "Child", &parent).gameObject();
  AddRecorded(journal, "Grandchild", &child);
  GameObject& sleeper = AddRecorded(journal, "Sleeper", &parent).gameObject();
  Ref<GameObject> grandchild = child.Find("Grandchild");
  t.Tick(1);
  // Switching it off reports an OnDisable of its own. Clearing the journal after this, not before,
  // keeps that entry out of the comparison below.
  sleeper.SetActive(false);
  journal.clear();

  Object::Destroy(&parent);
  EXPECT_TRUE(grandchild);
  t.Tick(1);
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(t.engine.activeScene().objects().empty());
  for (std::string_view name : {"Parent", "Child", "Grandchild"}) {
    EXPECT_THAT(Of(journal, name), ElementsAre(std::string(name) + ".OnDisable", std::string(name) + ".OnDestroy"))
        << name;
  }
  // It was awake, so it hears of its end, but it was already disabled.
  EXPECT_THAT(Of(journal, "Sleeper"), ElementsAre("Sleeper.OnDestroy"));
}

TEST(Destroy, OnDestroyMayCreateAndDestroyOtherObjects) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Recorder& victim = AddRecorded(journal, "Victim");
  Ref<GameObject> other = &AddRecorded(journal, "Other").gameObject();
  Ref<Recorder> remote = &AddRecorded(journal, "Remote");
  Ref<GameObject> spawned;
  // This runs at the end of the frame, when Other and Remote have already had Update and
  // LateUpdate. The objects it destroys must still go in the same tick, so the engine has to take
  // up work added while it is clearing.
  victim.On("OnDestroy", [&] {
    spawned = &AddRecorded(journal, "Spawned").gameObject();
    Object::Destroy(other.get());
    // This destroys the component and not its object, while the line above destroys a whole
    // object.
    Object::Destroy(remote.get());
  });
  t.Tick(1);
  journal.clear();

  Object::Destroy(&victim.gameObject());
  t.Tick(1);
  EXPECT_FALSE(other);
  EXPECT_FALSE(remote);
  ASSERT_TRUE(spawned);
  EXPECT_THAT(Of(journal, "Other"), ElementsAre("Other.Update", "Other.LateUpdate", "Other.OnDisable", "Other.OnDestroy"));
  EXPECT_THAT(Of(journal, "Remote"),
              ElementsAre("Remote.Update", "Remote.LateUpdate", "Remote.OnDisable", "Remote.OnDestroy"));

  journal.clear();
  t.Tick(1);
  // The new object gets its Start in the frame after it was made. Nothing else reports: Victim and
  // Other are gone, and the object Remote has lost its recorder.
  EXPECT_THAT(journal, ElementsAre("Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"));
}

TEST(Destroy, AChildCreatedUnderADyingObjectByItsOwnOnDestroyGoesWithIt) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Recorder& dying = AddRecorded(journal, "Dying");
  Ref<GameObject> orphan;
  // The child joins its parent after the parent's destruction has begun. It must go in the same
  // tick, or it would be left in the scene under a freed parent.
  dying.On("OnDestroy", [&] { orphan = &AddRecorded(journal, "Orphan", &dying.gameObject()).gameObject(); });
  t.Tick(1);
  Object::Destroy(&dying.gameObject());
  t.Tick(1);
  EXPECT_FALSE(orphan);
  EXPECT_TRUE(t.engine.activeScene().objects().empty());
  journal.clear();
  // Two further frames would expose a child that was still scheduled, for instance by a late
  // Start.
  t.Tick(2);
  EXPECT_THAT(journal, IsEmpty());
}

// The frames follow from two seconds divided by the time scale, at 60 frames a second: at 0.5 that
// is four real seconds, or 240 frames.
struct DelayCase {
  float timeScale;
  int framesToGo;
};

class DelayedDestroy : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedDestroy, HappensAfterTwoSecondsOfGameTime) {
  testsupport::TestEngine t;
  Ref<GameObject> crate = GameObject::Create("Crate");
  Time::SetTimeScale(GetParam().timeScale);
  Object::Destroy(crate.get(), 2.0F);
  // Stopping one frame short and then taking the last one fixes the exact frame, so a destroy that
  // comes early fails as well as a late one.
  t.Tick(GetParam().framesToGo - 1);
  EXPECT_TRUE(crate);
  t.Tick(1);
  EXPECT_FALSE(crate);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedDestroy,
                         ::testing::Values(DelayCase{1.0F, 120}, DelayCase{0.5F, 240}, DelayCase{2.0F, 60}));

TEST(Destroy, ADelayedDestroyWaitsWhileTimeIsFrozen) {
  testsupport::TestEngine t;
  Ref<GameObject> crate = GameObject::Create("Crate");
  Object::Destroy(crate.get(), 2.0F);
  // One second of the delay is used up here. The 600 frozen frames add nothing, and 59 plus 1 more
  // complete the 120 frames that two seconds take.
  t.Tick(60);
  Time::SetTimeScale(0.0F);
  t.Tick(600);
  EXPECT_TRUE(crate);
  Time::SetTimeScale(1.0F);
  t.Tick(59);
  EXPECT_TRUE(crate);
  t.Tick(1);
  EXPECT_FALSE(crate);
}

}  // namespace
}  // namespace platform

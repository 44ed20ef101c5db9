/*
 * Checks which camera is picked as the view and which as the main camera. Small sets of cameras
 * are built through one helper, and the two static answers are compared by object name or by
 * address. The table test gives its rows an engine apiece. The tests after it cover what needs
 * more than one step: a destruction carried out by a tick, two cameras on one object, and a camera
 * made while a batch is open.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "support/TestEngine.h"

namespace {

using platform::Camera;
using platform::GameObject;

// The tag is set before the camera is added, but the depth is written to a plain field afterwards.
// A ranking worked out once, when the camera is added, would therefore miss the depth given here.
Camera& CameraOn(const char* name, int depth, const char* tag = "Untagged") {
  GameObject& object = *GameObject::Create(name);
  object.SetTag(tag);
  auto& camera = object.AddComponent<Camera>();
  camera.depth = depth;
  return camera;
}

// Turning null into "none" lets a row expect the absence of a camera with the same string
// comparison, so no camera in a row may itself be called "none".
std::string NameOf(const Camera* camera) { return camera != nullptr ? camera->gameObject().name() : "none"; }

struct Arrangement {
  const char* what;
  std::function<void()> make;
  const char* view;  // the camera the window shows
  const char* main;  // the first enabled main camera
};

// The enabled cameras are kept in a list of their own; what they answer must be what a
// walk over the loaded components in load order answers, ties and changes of state included.
TEST(Camera, ViewAndMainAreWhatTheLoadOrderGives) {
  const std::vector<Arrangement> arrangements = {
      {"no camera", [] {}, "none", "none"},
      {"one main", [] { CameraOn("A", 0, "MainCamera"); }, "A", "A"},
      {"a tie goes to the first made",
       [] {
         CameraOn("A", 1);
         CameraOn("B", 1);
       },
       "A", "none"},
      {"a main camera before an equal one",
       [] {
         CameraOn("A", 0);
         // At equal depth the tag counts before the order of making: A came first but is untagged,
         // so B is the view as well as the main camera.
         CameraOn("B", 0, "MainCamera");
       },
       "B", "B"},
      {"the higher depth",
       [] {
         CameraOn("A", 0, "MainCamera");
         CameraOn("B", 3);
       },
       "B", "A"},
      {"a disabled camera is passed over",
       [] {
         CameraOn("A", 0, "MainCamera");
         CameraOn("B", 3).SetEnabled(false);
       },
       "A", "A"},
      {"a camera on an inactive object is passed over",
       [] {
         CameraOn("A", 0, "MainCamera").gameObject().SetActive(false);
         CameraOn("B", -1);
       },
       "B", "none"},
      {"a camera being destroyed is passed over",
       [] {
         // No frame passes between this call and the checks, so a destruction that is still
         // pending must already keep B out, although its depth of 3 would win.
         CameraOn("A", 0, "MainCamera");
         platform::Object::Destroy(&CameraOn("B", 3));
       },
       "A", "A"},
      {"enabled again, the first made still wins a tie",
       [] {
         Camera& first = CameraOn("A", 2, "MainCamera");
         CameraOn("B", 2, "MainCamera");
         // A list that appended on enabling would now hold B before A. Expecting A shows that the
         // tie is settled by when the cameras were made, not by when they were last enabled.
         first.SetEnabled(false);
         first.SetEnabled(true);
       },
       "A", "A"},
      {"an object switched on again comes back",
       [] {
         CameraOn("A", 0, "MainCamera");
         GameObject& high = CameraOn("B", 4).gameObject();
         high.SetActive(false);
         high.SetActive(true);
       },
       "B", "A"},
      {"a tie goes to the open scene's camera before a persistent one",
       [] {
         // A was made first, yet B is expected for both answers, so making an object persistent
         // puts its camera behind those of the open scene.
         platform::Object::DontDestroyOnLoad(&CameraOn("A", 0, "MainCamera").gameObject());
         CameraOn("B", 0, "MainCamera");
       },
       "B", "B"},
  };
  for (const Arrangement& arrangement : arrangements) {
    SCOPED_TRACE(arrangement.what);
    // Made inside the loop, because a camera left over from one row would change the answers of
    // the next.
    testsupport::TestEngine t;
    arrangement.make();
    EXPECT_EQ(NameOf(Camera::View()), arrangement.view);
    EXPECT_EQ(NameOf(Camera::main()), arrangement.main);
  }
}

TEST(Camera, ADestroyedCameraIsGoneOnceTheFrameEnds) {
  testsupport::TestEngine t;
  Camera& high = CameraOn("High", 5);
  CameraOn("Low", 0, "MainCamera");
  GameObject::Destroy(&high.gameObject());
  t.Tick();
  EXPECT_EQ(NameOf(Camera::View()), "Low");
}

TEST(Camera, ATieOnOneObjectGoesToTheCameraAddedFirst) {
  testsupport::TestEngine t;
  Camera& first = CameraOn("A", 0, "MainCamera");
  // The first camera is off while the second is added, so it comes back to a list that already
  // holds its rival. The two share one object, so neither the tag nor the object's place in load
  // order can part them.
  first.SetEnabled(false);
  first.gameObject().AddComponent<Camera>();
  first.SetEnabled(true);
  EXPECT_EQ(Camera::View(), &first);
  EXPECT_EQ(Camera::main(), &first);
}

// A camera built in a batch is set up when the batch wakes it, and only then can it be the view.
TEST(Camera, ACameraBuiltInABatchIsSeenOnceTheBatchWakesIt) {
  testsupport::TestEngine t;
  t.engine.BeginBuild();
  Camera& built = CameraOn("Built", 0, "MainCamera");
  EXPECT_EQ(Camera::View(), nullptr);
  EXPECT_EQ(Camera::main(), nullptr);
  t.engine.EndBuild();
  EXPECT_EQ(Camera::View(), &built);
  EXPECT_EQ(Camera::main(), &built);
}

}  // namespace

/*
 * Checks which camera the world is drawn from and how that camera's pose becomes a view matrix.
 * Both are static calls, so a test engine with a few cameras is enough and no window is opened.
 */
#include "platform/render/gl/GlWorldRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/TestEngine.h"

namespace {

using platform::GameObject;
using platform::GlWorldRenderer;

platform::Camera& CameraOn(const char* name, int depth, const char* tag = "Untagged") {
  GameObject& object = *GameObject::Create(name);
  object.SetTag(tag);
  auto& camera = object.AddComponent<platform::Camera>();
  camera.depth = depth;
  return camera;
}

TEST(GlWorldRenderer, ShowsTheMainCameraUntilAHigherCameraIsActive) {
  testsupport::TestEngine t;
  platform::Camera& player = CameraOn("Player", 0, "MainCamera");
  // Ties with the player's camera at depth 0 but is untagged and made later, so it must not be
  // chosen.
  CameraOn("Other", 0);
  platform::Camera& surveillance = CameraOn("Surveillance", 5);
  // Switched off before the first check, since its depth of 5 would win at once.
  surveillance.gameObject().SetActive(false);
  EXPECT_EQ(GlWorldRenderer::ViewCamera(), &player);

  surveillance.gameObject().SetActive(true);
  EXPECT_EQ(GlWorldRenderer::ViewCamera(), &surveillance);
}

TEST(GlWorldRenderer, TheViewPutsForwardIntoTheScreenAndRightOnTheRight) {
  testsupport::TestEngine t;
  platform::Camera& camera = CameraOn("Eye", 0, "MainCamera");
  camera.transform().SetPosition({1.0F, 2.0F, 3.0F});
  // With the camera unturned or at the origin, a matrix that left out the turn or the move could
  // still pass.
  camera.transform().SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0.0F, 1.0F, 0.0F)));
  const glm::mat4 view = GlWorldRenderer::ViewMatrix(camera);
  const glm::vec3 eye = camera.transform().position();

  const glm::vec4 ahead = view * glm::vec4(eye + camera.transform().forward() * 5.0F, 1.0F);
  const glm::vec4 right = view * glm::vec4(eye + camera.transform().right() * 2.0F, 1.0F);
  // The view space looks down -z as is usual in OpenGL, so a point 5 ahead lands at z = -5 and one
  // 2 to the right at x = 2, whichever way the camera faces in the world.
  EXPECT_NEAR(ahead.z, -5.0F, 1e-4F);
  EXPECT_NEAR(ahead.x, 0.0F, 1e-4F);
  EXPECT_NEAR(right.x, 2.0F, 1e-4F);
}

}  // namespace

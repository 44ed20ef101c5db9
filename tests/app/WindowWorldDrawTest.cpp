// The world renderer in a real window: what lies wholly outside the view is
// left out of the frame, and what is partly inside is still drawn; faces
// turned away are left out, a mirrored model's faces are not.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/GlWorldRenderer.h"
#include "support/TestEngine.h"
#include "support/WindowDisplay.h"

namespace {

using platform::GameObject;

constexpr glm::ivec2 kSize{640, 360};

GameObject& Box(const char* name, const glm::vec3& at, const glm::vec4& color) {
  GameObject& object = *GameObject::Create(name);
  object.transform().SetPosition(at);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = platform::Mesh::Box(glm::vec3(2.0F));
  renderer.color = color;
  return object;
}

std::array<std::uint8_t, 4> PixelAt(int x, int y) {
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return pixel;
}

// A real window, the world renderer in it, and an engine for the objects a test makes.
struct Window {
  testsupport::TestEngine engine;
  platform::GlWindow window;
  platform::GlWorldRenderer renderer;
  bool Open() {
    return testsupport::OpenTestWindow(window, kSize) && renderer.Init();
  }
};

platform::Camera& Eye() {
  GameObject& eye = *GameObject::Create("Eye");
  eye.SetTag("MainCamera");
  return eye.AddComponent<platform::Camera>();
}

TEST(WindowWorldDraw, LeavesOutWhatIsWhollyOutsideTheViewAndDrawsWhatIsPartlyInside) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  platform::Camera& camera = Eye();
  const glm::vec3 ahead = camera.transform().forward() * 10.0F;
  const glm::vec3 right = camera.transform().right();
  Box("Ahead", ahead, {1.0F, 0.0F, 0.0F, 1.0F});
  Box("Behind", -ahead, {0.0F, 1.0F, 0.0F, 1.0F});
  Box("FarRight", ahead + right * 60.0F, {0.0F, 0.0F, 1.0F, 1.0F});
  // Its centre is out of sight to the right; its left side reaches into the view.
  const float edge = 10.0F * std::tan(glm::radians(camera.fieldOfView) * 0.5F) *
                     static_cast<float>(kSize.x) / static_cast<float>(kSize.y);
  Box("AcrossTheEdge", ahead + right * (edge + 0.5F), {1.0F, 1.0F, 0.0F, 1.0F});

  const platform::GlWorldRenderer::Stats stats = w.renderer.Draw(camera, w.window.drawableSize());
  EXPECT_EQ(stats.renderers, 4);
  EXPECT_EQ(stats.culled, 2) << "the box behind and the one far to the right";
  const glm::ivec2 size = w.window.drawableSize();
  const auto centre = PixelAt(size.x / 2, size.y / 2);
  EXPECT_GT(centre[0], 80);
  EXPECT_LT(centre[1], 60) << "the red box ahead fills the middle";
  const auto rightEdge = PixelAt(size.x - 2, size.y / 2);
  EXPECT_GT(rightEdge[0], 80);
  EXPECT_GT(rightEdge[1], 80) << "the yellow box across the right edge shows there";
  EXPECT_LT(rightEdge[2], 60);
}

// The eye inside a box sees only the backs of its faces, mirrored or not, and so sees through it.
struct BoxScale {
  const char* name;
  glm::vec3 scale;
};

class WindowWorldDrawInsideABox : public ::testing::TestWithParam<BoxScale> {};

TEST_P(WindowWorldDrawInsideABox, FacesTurnedAwayAreLeftOut) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  platform::Camera& camera = Eye();
  Box("AroundTheEye", {0.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F, 1.0F}).transform().SetLocalScale(GetParam().scale);
  Box("Ahead", camera.transform().forward() * 10.0F, {1.0F, 0.0F, 0.0F, 1.0F});

  w.renderer.Draw(camera, w.window.drawableSize());
  const glm::ivec2 size = w.window.drawableSize();
  const auto centre = PixelAt(size.x / 2, size.y / 2);
  EXPECT_GT(centre[0], 80);
  EXPECT_LT(centre[1], 60) << "the red box ahead shows through the box round the eye";
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowWorldDrawInsideABox,
                         ::testing::Values(BoxScale{"Plain", glm::vec3(1.0F)},
                                           BoxScale{"MirroredAcross", glm::vec3(-1.0F, 1.0F, 1.0F)},
                                           BoxScale{"MirroredAndStretched", glm::vec3(1.0F, 1.0F, -1.5F)}),
                         [](const ::testing::TestParamInfo<BoxScale>& shown) { return std::string(shown.param.name); });

TEST(WindowWorldDraw, ATerrainsPatchesOutOfViewAreLeftOutAndTheGroundInViewIsDrawn) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  platform::Camera& camera = Eye();
  camera.transform().SetPosition({0.0F, 2.0F, 0.0F});
  // 65 x 65 heights: 8192 triangles, a mesh large enough to be cut into patches.
  GameObject& ground = *GameObject::Create("Ground");
  ground.transform().SetPosition({-100.0F, 0.0F, -100.0F});
  auto& renderer = ground.AddComponent<platform::MeshRenderer>();
  renderer.mesh = platform::Mesh::Terrain(std::vector<float>(65 * 65, 0.0F), 65, 200.0F);
  renderer.color = {0.0F, 0.0F, 1.0F, 1.0F};
  camera.transform().SetEulerAngles({20.0F, 0.0F, 0.0F});

  const platform::GlWorldRenderer::Stats stats = w.renderer.Draw(camera, w.window.drawableSize());
  EXPECT_EQ(stats.culled, 0);
  EXPECT_GT(stats.patchesCulled, 16) << "the ground behind the eye";
  const glm::ivec2 size = w.window.drawableSize();
  const auto below = PixelAt(size.x / 2, size.y / 4);
  const auto corner = PixelAt(2, 2);
  EXPECT_GT(below[2], 60) << "the blue ground ahead";
  EXPECT_GT(corner[2], 60) << "the blue ground at the view's corner";
  EXPECT_LT(below[0], 60);
}

// The shapes' flat caps and pointed tips are made with triangles that cover nothing (two corners in
// one place); those are not sent, and the caps and tips still show.
struct ClosedShape {
  const char* name;
  std::shared_ptr<const platform::Mesh> mesh;
  int coveringTriangles;
  float pitch;  // degrees the eye looks down (negative: up) at the shape's cap
};

void PrintTo(const ClosedShape& shape, std::ostream* out) { *out << shape.name; }

class WindowWorldDrawShape : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(WindowWorldDrawShape, SendsOnlyTrianglesThatCoverSomethingAndShowsItsCap) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  const ClosedShape& shape = GetParam();
  GameObject& object = *GameObject::Create(shape.name);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = shape.mesh;
  renderer.color = {1.0F, 0.0F, 0.0F, 1.0F};
  // The eye straight above (or below) the shape's middle, looking at its cap.
  platform::Camera& camera = Eye();
  camera.transform().SetPosition({0.0F, shape.pitch > 0.0F ? 6.0F : -6.0F, 0.0F});
  camera.transform().SetEulerAngles({shape.pitch, 0.0F, 0.0F});

  const platform::GlWorldRenderer::Stats stats = w.renderer.Draw(camera, w.window.drawableSize());
  EXPECT_EQ(stats.triangles, shape.coveringTriangles) << "of " << shape.mesh->triangleCount() << " in the mesh";
  EXPECT_LT(stats.triangles, static_cast<int>(shape.mesh->triangleCount()));
  const glm::ivec2 size = w.window.drawableSize();
  const auto middle = PixelAt(size.x / 2, size.y / 2);
  EXPECT_GT(middle[0], 80);
  EXPECT_LT(middle[1], 60) << "the cap in the middle of the view is the shape's red";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowWorldDrawShape,
    ::testing::Values(ClosedShape{"CylinderTop", platform::Mesh::Cylinder(1.0F, 2.0F, 12), 48, 90.0F},
                      ClosedShape{"CylinderBottom", platform::Mesh::Cylinder(1.0F, 2.0F, 12), 48, -90.0F},
                      ClosedShape{"ConeBase", platform::Mesh::Cone(1.0F, 2.0F, 12), 24, -90.0F},
                      ClosedShape{"ConeTip", platform::Mesh::Cone(1.0F, 2.0F, 12), 24, 90.0F},
                      ClosedShape{"SpherePole", platform::Mesh::Sphere(1.0F, 10), 90, -90.0F}),
    [](const ::testing::TestParamInfo<ClosedShape>& shown) { return std::string(shown.param.name); });

TEST(WindowWorldDraw, TheSkyFillsAboveTheHorizonAndTheHorizonColourBelowIt) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  platform::Camera& camera = Eye();
  camera.backgroundColor = {0.2F, 0.4F, 0.8F, 1.0F};

  w.renderer.Draw(camera, w.window.drawableSize());
  const glm::ivec2 size = w.window.drawableSize();
  const auto top = PixelAt(size.x / 2, size.y - 2);
  const auto justAbove = PixelAt(size.x / 2, size.y / 2 + 8);
  const auto below = PixelAt(size.x / 2, 2);
  const auto belowCorner = PixelAt(size.x - 2, 2);
  // Straight up is the zenith, three quarters of the background; at and under the horizon the fog's colour.
  EXPECT_LT(top[0], 80);
  EXPECT_GT(top[2], 130);
  EXPECT_GT(below[0], 150) << "the horizon colour, pale";
  EXPECT_EQ(below, belowCorner);
  EXPECT_NE(justAbove, below) << "the sky starts at the horizon";
}

}  // namespace

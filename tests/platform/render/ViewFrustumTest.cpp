/*
 * Checks the visibility test for bounding spheres and the step that carries an object's sphere
 * into the world. The first is run over a table of spheres around a fixed eye, in which a sphere
 * that merely crosses an edge must be kept. The second is checked on one matrix with an uneven
 * scale.
 */
#include "platform/render/ViewFrustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using platform::ViewFrustum;

// A camera at the origin looking down -z with a 90 degree field of view, seeing from 0.1 m to 100 m.
ViewFrustum Eye() { return ViewFrustum(glm::perspective(glm::radians(90.0F), 1.0F, 0.1F, 100.0F)); }

struct SphereCase {
  const char* what;
  glm::vec3 centre;
  float radius;
  bool seen;
};

class ViewFrustumSees : public ::testing::TestWithParam<SphereCase> {};

TEST_P(ViewFrustumSees, KeepsWhatIsPartlyInsideAndLeavesOutWhatIsWhollyOutside) {
  const SphereCase& c = GetParam();
  EXPECT_EQ(Eye().Sees(c.centre, c.radius), c.seen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewFrustumSees,
                         ::testing::Values(SphereCase{"ahead", {0.0F, 0.0F, -10.0F}, 1.0F, true},
                                           SphereCase{"behind", {0.0F, 0.0F, 10.0F}, 1.0F, false},
                                           // At z = -10 the left edge is at x = -10.
                                           SphereCase{"wholly left", {-12.0F, 0.0F, -10.0F}, 1.0F, false},
                                           SphereCase{"across the left edge", {-10.5F, 0.0F, -10.0F}, 1.0F, true},
                                           SphereCase{"wholly above", {0.0F, 13.0F, -10.0F}, 1.0F, false},
                                           SphereCase{"past the far plane", {0.0F, 0.0F, -102.0F}, 1.0F, false},
                                           SphereCase{"across the far plane", {0.0F, 0.0F, -100.5F}, 1.0F, true},
                                           SphereCase{"round the eye", {0.0F, 0.0F, 1.0F}, 2.0F, true}));

TEST(ViewFrustum, APlacedSphereMovesWithItsObjectAndGrowsWithItsLargestScale) {
  // The scale acts first: the centre (0, 1, 0) becomes (0, 3, 0) and then moves to (5, 3, 0). The
  // radius, returned in w, takes the largest scale, 0.5 x 3 = 1.5, so that the sphere still
  // encloses the stretched shape.
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0F), {5.0F, 0.0F, 0.0F}), {1.0F, 3.0F, 2.0F});
  const glm::vec4 sphere = ViewFrustum::PlacedSphere(model, {0.0F, 1.0F, 0.0F}, 0.5F);
  EXPECT_NEAR(sphere.x, 5.0F, 1e-5F);
  EXPECT_NEAR(sphere.y, 3.0F, 1e-5F);
  EXPECT_NEAR(sphere.w, 1.5F, 1e-5F);
}

}  // namespace

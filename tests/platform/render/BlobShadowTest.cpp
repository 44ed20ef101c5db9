/*
 * Checks the matrix that places a shadow disc, using its centre and one rim point, for an object
 * turned on its side.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "support/TestEngine.h"

namespace {

TEST(BlobShadow, TheDiscLiesFlatOnTheGroundUnderTheObjectHoweverItIsTurned) {
  testsupport::TestEngine t;
  platform::GameObject& rock = *platform::GameObject::Create("Rock");
  rock.transform().SetPosition({3.0F, 2.0F, 4.0F});
  // Lying on its side, as a dead body does.
  rock.transform().SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(1.0F, 0.0F, 0.0F)));
  auto& shadow = rock.AddComponent<platform::BlobShadow>();
  shadow.radius = 0.8F;
  // Measured straight down in world space: 2.0 - 0.5 puts the ground at 1.5. Turned with the rock,
  // it would shift z to 3.5 instead.
  shadow.groundOffset = -0.5F;
  const glm::mat4 disc = shadow.DiscMatrix();
  const glm::vec3 middle(disc * glm::vec4(0.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_NEAR(middle.x, 3.0F, 1e-5F);
  EXPECT_NEAR(middle.z, 4.0F, 1e-5F);
  EXPECT_GT(middle.y, 1.5F);
  EXPECT_LT(middle.y, 1.6F);
  const glm::vec3 rim(disc * glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_NEAR(glm::length(rim - middle), 0.8F, 1e-5F);
  EXPECT_NEAR(rim.y, middle.y, 1e-5F);
}

}  // namespace

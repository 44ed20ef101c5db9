/*
 * Checks the procedural meshes as plain data, with no renderer. The first two tests run over a
 * sample of six shapes and look at counts, index ranges and winding. The next two look at sharing:
 * equal requests give one mesh while somebody holds it, and a new one is built after the last
 * holder lets go. The final test concerns sound instead, reading back the log of clips played at a
 * position.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OneShotLog.h"
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>

namespace {

TEST(Mesh, ProceduralShapesHaveMatchingNormalsAndWholeTriangles) {
  const std::vector<std::shared_ptr<const platform::Mesh>> meshes = {
      platform::Mesh::Box({1, 2, 3}),       platform::Mesh::Sphere(1.0F, 12), platform::Mesh::Capsule(0.5F, 2.0F, 12),
      platform::Mesh::Cylinder(0.5F, 1.0F), platform::Mesh::Cone(0.5F, 1.0F),
      platform::Mesh::Terrain(std::vector<float>(16, 0.0F), 4, 30.0F)};
  for (const auto& mesh : meshes) {
    EXPECT_EQ(mesh->positions.size(), mesh->normals.size());
    EXPECT_EQ(mesh->indices.size() % 3, 0U);
    EXPECT_GT(mesh->triangleCount(), 0U);
    // An index equal to the number of positions is already one past the end, so the comparison is
    // strict.
    for (auto index : mesh->indices) EXPECT_LT(index, mesh->positions.size());
  }
  EXPECT_EQ(platform::Mesh::Box({1, 1, 1})->triangleCount(), 12U);
  // Sixteen heights at 4 to a side make 3 x 3 cells of two triangles, hence 18. The box above has
  // 6 faces of two, hence 12.
  EXPECT_EQ(platform::Mesh::Terrain(std::vector<float>(16, 0.0F), 4, 30.0F)->triangleCount(), 18U);
}

// The world drawer leaves out faces turned away from the eye, so every face must be wound
// counter-clockwise seen from the side its normals point to.
TEST(Mesh, ProceduralShapesAreWoundCounterClockwiseSeenFromOutside) {
  std::vector<float> hills(25);
  // The heights repeat every 7 while a row holds 5, so neighbouring rows differ: the first runs 0
  // to 3.2, the second starts 4.0, 4.8, 0. The ground then slopes both ways, which flat terrain
  // would not test.
  for (std::size_t i = 0; i < hills.size(); ++i) hills[i] = static_cast<float>(i % 7) * 0.8F;
  const std::vector<std::shared_ptr<const platform::Mesh>> meshes = {
      platform::Mesh::Box({1, 2, 3}),       platform::Mesh::Sphere(1.0F, 12), platform::Mesh::Capsule(0.5F, 2.0F, 12),
      platform::Mesh::Cylinder(0.5F, 1.0F), platform::Mesh::Cone(0.5F, 1.0F), platform::Mesh::Terrain(hills, 5, 30.0F)};
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const platform::Mesh& mesh = *meshes[m];
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const std::uint32_t a = mesh.indices[i];
      const std::uint32_t b = mesh.indices[i + 1];
      const std::uint32_t c = mesh.indices[i + 2];
      // The cross product points at a viewer who sees a, b, c counter-clockwise: (0,0,0), (1,0,0),
      // (0,1,0) give (0,0,1). Its length is twice the triangle's area, so a length near zero means
      // a collapsed triangle with no side to judge.
      const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
      if (glm::length(face) < 1e-6F) continue;  // the point of a pole or a cone
      // Only the sign of the dot product matters, so the sum needs no normalising. Using all three
      // corners allows for smooth normals that lean away from the face.
      const glm::vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
      EXPECT_GT(glm::dot(face, outward), 0.0F) << "mesh " << m << ", triangle " << i / 3;
    }
  }
}

TEST(Mesh, TheSameShapeAtTheSameSizeIsOneMesh) {
  // The comparisons are between shared pointers, so equal means the very same object. Holding this
  // one to the end of the test keeps it available for the second request.
  const auto cone = platform::Mesh::Cone(1.8F, 5.0F);
  EXPECT_EQ(platform::Mesh::Cone(1.8F, 5.0F), cone);
  EXPECT_NE(platform::Mesh::Cone(1.8F, 5.5F), cone);
  EXPECT_NE(platform::Mesh::Cone(1.8F, 5.0F, 6), cone);
  EXPECT_NE(platform::Mesh::Cylinder(1.8F, 5.0F), cone);
  EXPECT_EQ(platform::Mesh::Box({1, 2, 3}), platform::Mesh::Box({1, 2, 3}));
  EXPECT_NE(platform::Mesh::Box({1, 2, 3}), platform::Mesh::Box({3, 2, 1}));
}

TEST(Mesh, AMeshNothingHoldsIsBuiltAgain) {
  // The returned pointer is a temporary that goes at the end of this statement. The weak pointer
  // can only be expired if whatever shares the meshes does not own them.
  std::weak_ptr<const platform::Mesh> first = platform::Mesh::Sphere(0.123F, 7);
  EXPECT_TRUE(first.expired());
  const auto again = platform::Mesh::Sphere(0.123F, 7);
  ASSERT_NE(again, nullptr);
  EXPECT_GT(again->triangleCount(), 0U);
}

TEST(OneShotLog, RecordsEachSoundPlayedAtAPositionWithItsSettings) {
  // The log is static, so sounds recorded earlier in the process would spoil the count of one.
  platform::OneShotLog::Clear();
  platform::AudioSource::PlayClipAtPoint(platform::AudioClip::Named("Shot"), {1, 2, 3}, 0.6F, 0.0F, 1.0F, 1.0F, 500.0F);
  // A null clip must be accepted and leave no entry, so the size stays at 1.
  platform::AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
  ASSERT_EQ(platform::OneShotLog::Played().size(), 1U);
  EXPECT_EQ(platform::OneShotLog::Played()[0].clip, "Shot");
  EXPECT_FLOAT_EQ(platform::OneShotLog::Played()[0].position.y, 2.0F);
  EXPECT_FLOAT_EQ(platform::OneShotLog::Played()[0].volume, 0.6F);
  EXPECT_EQ(platform::OneShotLog::Count("Shot"), 1);
}

}  // namespace

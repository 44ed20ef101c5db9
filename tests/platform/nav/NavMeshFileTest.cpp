// The navigation mesh file as other copies of the game, a full disk and
// someone else's hand leave it: a mesh read back is always the one written,
// anything else is built again.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshFile.h"
#include "support/TempDir.h"

namespace {

// Flat ground of `size` with `rocks` cylinders along its middle: meshes that
// differ in their polygons and length.
std::unique_ptr<platform::NavMesh> GroundWithRocks(int rocks) {
  platform::NavGeometry geometry;
  const float half = 20.0F;
  geometry.AddTriangle({-half, 0.0F, -half}, {-half, 0.0F, half}, {half, 0.0F, half});
  geometry.AddTriangle({-half, 0.0F, -half}, {half, 0.0F, half}, {half, 0.0F, -half});
  for (int i = 0; i < rocks; ++i) {
    geometry.AddCylinder({-15.0F + 30.0F * static_cast<float>(i) / static_cast<float>(rocks), 0.0F, 0.0F}, 1.0F, 2.0F);
  }
  return platform::NavMesh::Build(geometry, {});
}

TEST(NavMeshFile, CopiesWritingAtOnceNeverLeaveOrReadAHalfFile) {
  platform::LogCapture log;
  testsupport::TempDir folder{"hunt-navmesh"};
  const platform::NavMeshFile file(folder.path());
  // Two copies of the game on two maps, each keeping its mesh over and over,
  // while a third reads whatever is there.
  const std::vector<std::shared_ptr<const platform::NavMesh>> meshes{GroundWithRocks(1), GroundWithRocks(12)};
  ASSERT_NE(meshes[0], nullptr);
  ASSERT_NE(meshes[1], nullptr);
  ASSERT_NE(meshes[0]->polygonCount(), meshes[1]->polygonCount());
  std::atomic<int> writing{2};
  std::vector<std::thread> writers;
  for (std::uint64_t key = 0; key < 2; ++key) {
    writers.emplace_back([&, key] {
      for (int round = 0; round < 40; ++round) file.Write(key, *meshes[key]);
      --writing;
    });
  }
  int wrong = 0;
  while (writing > 0) {
    for (std::uint64_t key = 0; key < 2; ++key) {
      const std::unique_ptr<platform::NavMesh> mesh = file.Read(key);
      if (!mesh) continue;
      if (mesh->polygonCount() != meshes[key]->polygonCount()) ++wrong;
    }
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(wrong, 0);
  for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("Navigation mesh file"), std::string::npos) << line;
  // What is left is one copy's mesh, whole, and nothing beside it.
  const int last = (file.Read(0) ? 1 : 0) + (file.Read(1) ? 1 : 0);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The disk fills up partway through a write (a file size limit stands in for
// it, in a child process so the limit ends with it): the mesh kept before stays.
TEST(NavMeshFile, AWriteCutShortByAFullDiskLeavesTheFileKeptBefore) {
  testsupport::TempDir folder{"hunt-navmesh"};
  const platform::NavMeshFile file(folder.path());
  const std::unique_ptr<platform::NavMesh> kept = GroundWithRocks(1);
  const std::unique_ptr<platform::NavMesh> larger = GroundWithRocks(12);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(larger, nullptr);
  file.Write(1, *kept);
  const auto keptSize = static_cast<rlim_t>(std::filesystem::file_size(file.path()));
  ASSERT_GT(larger->ToBytes().size(), keptSize);
  for (const rlim_t room : {rlim_t{0}, rlim_t{20}, keptSize}) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
      file.Write(2, *larger);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << room;
    const std::unique_ptr<platform::NavMesh> read = file.Read(1);
    ASSERT_NE(read, nullptr) << room;
    EXPECT_EQ(read->polygonCount(), kept->polygonCount()) << room;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << room;
  }
}

}  // namespace

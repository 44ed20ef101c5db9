// The navigation mesh file as other copies of the game, a full disk and
// someone else's hand leave it: a mesh read back is always the one written,
// anything else is built again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshFile.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// Flat ground with `rocks` cylinders along its middle: meshes that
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

// What a file or folder the cache cannot use logs, with the system's reason.
TEST(NavMeshFile, AFileOrFolderItCannotUseIsNamedWithTheSystemsReason) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir{"hunt-navmesh"};
  const std::unique_ptr<platform::NavMesh> mesh = GroundWithRocks(1);
  ASSERT_NE(mesh, nullptr);
  {
    platform::LogCapture log;
    std::FILE* blocker = std::fopen((dir.path() / "blocker").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    platform::NavMeshFile(dir.path() / "blocker" / "hunt").Write(1, *mesh);
    EXPECT_TRUE(log.Contains("could not be written: its folder could not be made (Not a directory)"));
  }
  const platform::NavMeshFile file(dir.path());
  file.Write(1, *mesh);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(file.path(), fs::perms::none);
  // Root reads any file, so the read runs as a player.
  const std::string logged = testsupport::ChildProcess::Answer([&file] {
    if (geteuid() == 0 && !testsupport::ChildProcess::AsAPlayer()) return std::string("cannot become nobody");
    platform::LogCapture log;
    const bool read = file.Read(1) != nullptr;
    std::string text = read ? "read\n" : "";
    for (const std::string& line : log.Texts()) text += line + "\n";
    return text;
  });
  fs::permissions(file.path(), fs::perms::owner_all);
  EXPECT_NE(logged.find("could not be read: Permission denied; building the mesh again"), std::string::npos) << logged;
}

// A copy of the game killed while writing leaves its partial file behind; the
// next write clears such files, and only those: a name of another pattern, a
// link (and what it points to), a folder, a file still locked by its writer
// and one made a moment ago all stay.
TEST(NavMeshFile, AWriteClearsOnlyThePartialFilesAKilledWriteLeft) {
  namespace fs = std::filesystem;
  testsupport::TempDir folder{"hunt-navmesh"};
  testsupport::TempDir elsewhere{"hunt-navmesh-target"};
  const platform::NavMeshFile file(folder.path());
  const std::unique_ptr<platform::NavMesh> mesh = GroundWithRocks(1);
  ASSERT_NE(mesh, nullptr);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto aged = [&](const std::string& name) {
    const fs::path path = folder.Write(name, "partial");
    fs::last_write_time(path, old);
    return path;
  };
  const std::vector<fs::path> stale{aged("navmesh.bin.a1B2c3"), aged("navmesh.bin.ZZZZZZ")};
  const std::vector<fs::path> kept{aged("navmesh.bin.a1B2c"), aged("navmesh.bin.a1B2c3d"), aged("navmesh.bin.a1-2c3"),
                                   aged("other.bin.a1B2c3"), aged("navmesh.bin.a1B2c3.old"), aged("xnavmesh.bin.a1B2c3"),
                                   folder.Write("navmesh.bin.fresh1", "being written")};
  const fs::path target = elsewhere.Write("navmesh.bin.target", "not ours");
  fs::last_write_time(target, old);
  fs::create_symlink(target, folder.path() / "navmesh.bin.link01");
  fs::create_directory(folder.path() / "navmesh.bin.dir001");
  const fs::path locked = aged("navmesh.bin.lock01");
  const int writer = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  file.Write(1, *mesh);
  ::close(writer);

  for (const fs::path& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(locked));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "navmesh.bin.link01"));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(fs::is_directory(folder.path() / "navmesh.bin.dir001"));
  ASSERT_NE(file.Read(1), nullptr);
}

// Detour's tile header: magic, version, x, y, layer and user id, then its counts.
constexpr std::size_t kCountsAt = 24;
constexpr std::size_t kHeaderSize = 100;
enum Count { kPolys, kVerts, kLinks, kDetailMeshes, kDetailVerts, kDetailTris, kBvNodes, kOffMeshLinks, kOffMeshBase };

int CountOf(const std::vector<unsigned char>& tile, Count count) {
  int value = 0;
  std::memcpy(&value, tile.data() + kCountsAt + 4U * count, sizeof value);
  return value;
}

void SetCount(std::vector<unsigned char>& tile, Count count, int value) {
  std::memcpy(tile.data() + kCountsAt + 4U * count, &value, sizeof value);
}

// Bytes that pass the file's own checks (anyone can work out a checksum) but
// whose tile says more than it holds: refused, never read past their end.
TEST(NavMeshBytes, ATileWhoseCountsOrIndicesReachPastItsBytesIsRefused) {
  platform::LogCapture log;
  const std::unique_ptr<platform::NavMesh> mesh = GroundWithRocks(3);
  ASSERT_NE(mesh, nullptr);
  const std::vector<unsigned char> tile = mesh->ToBytes();
  ASSERT_GT(tile.size(), kHeaderSize);
  ASSERT_EQ(CountOf(tile, kPolys), mesh->polygonCount());
  struct Case {
    const char* damage;
    std::function<void(std::vector<unsigned char>&)> apply;
  };
  // The polygons (32 bytes each) follow the vertices, then the links (12 bytes
  // each), then the detail meshes (12 bytes each).
  const auto polygons = [](const std::vector<unsigned char>& bytes) {
    return kHeaderSize + 12U * static_cast<std::size_t>(CountOf(bytes, kVerts));
  };
  const auto detailMeshes = [&](const std::vector<unsigned char>& bytes) {
    return polygons(bytes) + 32U * static_cast<std::size_t>(CountOf(bytes, kPolys)) +
           12U * static_cast<std::size_t>(CountOf(bytes, kLinks));
  };
  // A polygon's first vertex index follows its first link; a detail mesh's
  // triangle count follows its two bases and its vertex count.
  const auto firstVertexIndex = [&](std::vector<unsigned char>& bytes) -> std::uint16_t& {
    return *reinterpret_cast<std::uint16_t*>(bytes.data() + polygons(bytes) + 4U);
  };
  const std::vector<Case> cases{
      {"many more polygons", [](auto& bytes) { SetCount(bytes, kPolys, 1 << 20); }},
      {"many more vertices", [](auto& bytes) { SetCount(bytes, kVerts, 1 << 24); }},
      {"many more links", [](auto& bytes) { SetCount(bytes, kLinks, 1 << 22); }},
      {"a negative count", [](auto& bytes) { SetCount(bytes, kDetailTris, -1000); }},
      {"a polygon's vertex past the vertices", [&](auto& bytes) { firstVertexIndex(bytes) = 60000; }},
      {"a vertex that is not a number", [](auto& bytes) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(bytes.data() + kHeaderSize, &nan, sizeof nan);
       }},
      {"a vertex far out", [](auto& bytes) {
         const float far = 1e30F;
         std::memcpy(bytes.data() + kHeaderSize + 8U, &far, sizeof far);
       }},
      {"a polygon's detail mesh without triangles", [&](auto& bytes) { bytes[detailMeshes(bytes) + 9U] = 0; }},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = tile;
    c.apply(bytes);
    log.Clear();
    EXPECT_EQ(platform::NavMesh::FromBytes(bytes), nullptr) << c.damage;
    EXPECT_TRUE(log.Contains("Navigation mesh: a tile with")) << c.damage;
  }
  // The tile as written still reads.
  EXPECT_NE(platform::NavMesh::FromBytes(tile), nullptr);
}

}  // namespace

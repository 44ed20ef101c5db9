#pragma once
// The navigation mesh kept between runs: one file in a folder (the player's
// cache folder) holding the mesh of the last map built, under the key of the
// geometry and settings it was built from. A missing file, or one for another
// map, is simply not used; a damaged one is named in the log, and either way
// the mesh is built again and the file replaced. Each object tells of trouble
// with its file once: a file that could not be read (a folder in its place)
// mostly cannot be replaced either. A write first clears partial files that a
// copy of the game killed while writing left beside it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class NavMesh;

class NavMeshFile {
 public:
  explicit NavMeshFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The mesh kept for `key`, or nullptr.
  std::unique_ptr<NavMesh> Read(std::uint64_t key) const;
  // Keeps `mesh` under `key` in place of the one kept before; a failure is logged.
  void Write(std::uint64_t key, const NavMesh& mesh) const;
  std::filesystem::path path() const { return folder_ / "navmesh.bin"; }

 private:
  void Tell(const std::string& what) const;
  void ClearStalePartials() const;

  std::filesystem::path folder_;
  mutable std::atomic<bool> told_{false};
};

}  // namespace platform

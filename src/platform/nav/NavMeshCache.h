#pragma once
// Keeps the navigation mesh of the last map built, on an object that outlives
// scene loads, so opening the same map again reuses it; a map whose geometry
// differs (another hash) gets its mesh on a worker thread, which replaces it.
// Given a folder, the worker first reads the mesh a past run kept there
// (NavMeshFile) and keeps each mesh it builds, so the next run need not
// build the same map again.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/core/Component.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

namespace platform {

class NavMeshCache : public Component {
 public:
  // The engine's cache, made on first use.
  static NavMeshCache& Instance();
  // Where meshes are kept between runs, for every cache; empty (as at start) keeps them in memory only.
  static void KeepIn(std::filesystem::path folder);
  static const std::filesystem::path& keptIn();

  using Pending = std::shared_future<std::shared_ptr<const NavMesh>>;

  // The mesh for this geometry and these settings, once built (nullptr when
  // it makes none): ready at once when the last one fits, else read or built
  // on a worker while the caller goes on.
  Pending Get(NavGeometry geometry, const NavMesh::Settings& settings);
  // How many meshes were asked of a worker (not reused), and how many of
  // those it read from the folder instead of building; for tests and benchmarks.
  int buildCount() const { return buildCount_; }
  int readCount() const { return *readCount_; }

 private:
  std::uint64_t key_ = 0;
  Pending mesh_;
  int buildCount_ = 0;
  // Counted by the workers, which may outlive the cache.
  std::shared_ptr<std::atomic<int>> readCount_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace platform

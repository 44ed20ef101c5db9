#pragma once
// Keeps the navigation mesh of the last map built, on an object that outlives
// scene loads, so opening the same map again reuses it; a map whose geometry
// differs (another hash) is built anew, on a worker thread, and replaces it.

#include <cstdint>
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

  using Pending = std::shared_future<std::shared_ptr<const NavMesh>>;

  // The mesh for this geometry and these settings, once built (nullptr when
  // it makes none): ready at once when the last one fits, else built on a
  // worker while the caller goes on.
  Pending Get(NavGeometry geometry, const NavMesh::Settings& settings);
  // How many meshes were built (not reused), for tests and benchmarks.
  int buildCount() const { return buildCount_; }

 private:
  std::uint64_t key_ = 0;
  Pending mesh_;
  int buildCount_ = 0;
};

}  // namespace platform

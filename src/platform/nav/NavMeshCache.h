#pragma once
// Keeps the navigation mesh of the last map built, on an object that outlives
// scene loads, so opening the same map again reuses it; a map whose geometry
// differs (another hash) is built anew and replaces it.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

namespace platform {

struct NavGeometry;

class NavMeshCache : public Component {
 public:
  // The engine's cache, made on first use.
  static NavMeshCache& Instance();

  // The mesh for this geometry and these settings; nullptr when it makes none.
  std::shared_ptr<const NavMesh> Get(const NavGeometry& geometry, const NavMesh::Settings& settings);
  // How many meshes were built (not reused), for tests and benchmarks.
  int buildCount() const { return buildCount_; }

 private:
  std::uint64_t key_ = 0;
  std::shared_ptr<const NavMesh> mesh_;
  int buildCount_ = 0;
};

}  // namespace platform

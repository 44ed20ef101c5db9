// A navigation mesh tile as the cache file holds it (anyone may write that
// file and work out its checksum), then the queries walkers make on it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<platform::NavMesh> mesh = platform::NavMesh::FromBytes({data, data + size});
  if (!mesh) return 0;
  std::vector<glm::vec3> corners;
  const glm::vec3 from{-10.0F, 0.0F, -10.0F};
  const glm::vec3 to{10.0F, 0.0F, 10.0F};
  mesh->FindPath(from, to, corners);
  platform::NavMesh::Step step;
  mesh->MoveAlongSurface(from, to, &step);
  mesh->MoveAlongSurface(to, from, &step);
  mesh->IsOnMesh({0.0F, 0.0F, 0.0F});
  return 0;
}

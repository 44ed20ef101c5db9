#include "platform/nav/NavTileCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// The bytes one part of the tile takes, laid out as Detour lays them.
std::uint64_t PartSize(std::size_t itemSize, int count) {
  return (static_cast<std::uint64_t>(itemSize) * static_cast<std::uint64_t>(count) + 3U) & ~std::uint64_t{3};
}

// Where each part starts, from the counts in the header, as offsets: the
// counts are not yet known to fit.
struct Offsets {
  std::uint64_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;
};

Offsets OffsetsOf(const dtMeshHeader& h) {
  Offsets o{};
  o.verts = PartSize(sizeof(dtMeshHeader), 1);
  o.polys = o.verts + PartSize(sizeof(float) * 3, h.vertCount);
  o.links = o.polys + PartSize(sizeof(dtPoly), h.polyCount);
  o.detailMeshes = o.links + PartSize(sizeof(dtLink), h.maxLinkCount);
  o.detailVerts = o.detailMeshes + PartSize(sizeof(dtPolyDetail), h.detailMeshCount);
  o.detailTris = o.detailVerts + PartSize(sizeof(float) * 3, h.detailVertCount);
  o.bvTree = o.detailTris + PartSize(4, h.detailTriCount);
  o.offMeshCons = o.bvTree + PartSize(sizeof(dtBVNode), h.bvNodeCount);
  o.end = o.offMeshCons + PartSize(sizeof(dtOffMeshConnection), h.offMeshConCount);
  return o;
}

// The parts Detour reads through indices, once the counts are known to fit.
struct Layout {
  const dtMeshHeader* header;
  const float* verts;
  const float* detailVerts;
  const dtPoly* polys;
  const dtPolyDetail* detailMeshes;
  const unsigned char* detailTris;
  const dtBVNode* bvTree;
  const dtOffMeshConnection* offMeshCons;
};

Layout LayOut(const unsigned char* data, const Offsets& o) {
  return {reinterpret_cast<const dtMeshHeader*>(data),
          reinterpret_cast<const float*>(data + o.verts),
          reinterpret_cast<const float*>(data + o.detailVerts),
          reinterpret_cast<const dtPoly*>(data + o.polys),
          reinterpret_cast<const dtPolyDetail*>(data + o.detailMeshes),
          data + o.detailTris,
          reinterpret_cast<const dtBVNode*>(data + o.bvTree),
          reinterpret_cast<const dtOffMeshConnection*>(data + o.offMeshCons)};
}

// A map reaches nowhere near this far; Detour squares distances in floats,
// and a corner farther out makes them infinite.
constexpr float kFarthest = 1e6F;

// Within reach, and a number (not a number fails every comparison).
bool AllInReach(const float* values, std::size_t count) {
  return std::all_of(values, values + count, [](float value) { return std::fabs(value) <= kFarthest; });
}

// Detour's path straightening never ends on a corner that is not a number,
// and its nearest point of a polygon is none when each distance is infinite.
bool NumbersInReach(const Layout& tile) {
  const dtMeshHeader& h = *tile.header;
  const std::array<float, 4> walk{h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor};
  if (!AllInReach(walk.data(), walk.size()) || !AllInReach(h.bmin, 3) || !AllInReach(h.bmax, 3)) return false;
  if (!AllInReach(tile.verts, 3U * static_cast<std::size_t>(h.vertCount))) return false;
  if (!AllInReach(tile.detailVerts, 3U * static_cast<std::size_t>(h.detailVertCount))) return false;
  return std::all_of(tile.offMeshCons, tile.offMeshCons + h.offMeshConCount,
                     [](const dtOffMeshConnection& link) { return AllInReach(link.pos, 6) && AllInReach(&link.rad, 1); });
}

bool CountsAreSane(const dtMeshHeader& h) {
  for (const int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                          h.detailTriCount, h.bvNodeCount, h.offMeshConCount, h.offMeshBase}) {
    if (count < 0) return false;
  }
  return h.offMeshBase <= h.polyCount;
}

// The polygon's corners and neighbours, and its detail triangles, all inside the tile.
std::string PolygonProblem(const Layout& tile, int index) {
  const dtMeshHeader& h = *tile.header;
  const dtPoly& poly = tile.polys[index];
  const bool offMesh = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
  if (offMesh ? poly.vertCount != 2 : (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)) {
    return "a polygon with " + std::to_string(poly.vertCount) + " corners";
  }
  for (int j = 0; j < poly.vertCount; ++j) {
    if (poly.verts[j] >= h.vertCount) return "a polygon's corner past the vertices";
    const unsigned short neighbour = poly.neis[j];
    if (neighbour != 0 && (neighbour & DT_EXT_LINK) == 0 && neighbour > h.polyCount) {
      return "a polygon's neighbour past the polygons";
    }
  }
  if (offMesh) return {};
  if (index >= h.detailMeshCount) return "a polygon without its detail mesh";
  const dtPolyDetail& detail = tile.detailMeshes[index];
  if (std::uint64_t{detail.vertBase} + detail.vertCount > static_cast<std::uint64_t>(h.detailVertCount) ||
      std::uint64_t{detail.triBase} + detail.triCount > static_cast<std::uint64_t>(h.detailTriCount)) {
    return "a detail mesh past the detail vertices or triangles";
  }
  // Detour finds the nearest point of a polygon from outside it along its
  // detail triangles' edges on its border, and takes one for granted.
  bool border = false;
  for (int t = 0; t < detail.triCount; ++t) {
    const unsigned char* corners = tile.detailTris + (std::size_t{detail.triBase} + static_cast<std::size_t>(t)) * 4U;
    for (int k = 0; k < 3; ++k) {
      if (corners[k] >= poly.vertCount + detail.vertCount) return "a detail triangle's corner past its vertices";
      border = border || (dtGetDetailTriEdgeFlags(corners[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
    }
  }
  return border ? std::string() : "a detail mesh with no edge on its polygon's border";
}

std::string TreeProblem(const Layout& tile) {
  const dtMeshHeader& h = *tile.header;
  for (int index = 0; index < h.bvNodeCount; ++index) {
    const int i = tile.bvTree[index].i;
    // A leaf names its polygon; any other node how far to skip past its children.
    if (i >= 0 ? i >= h.polyCount : (i == INT32_MIN || -i > h.bvNodeCount - index)) return "a tree node past the tree";
  }
  return {};
}

}  // namespace

std::string NavTileCheck::Problem(const unsigned char* data, std::size_t size) {
  if (size < sizeof(dtMeshHeader)) return "too few bytes for its header";
  const auto& header = *reinterpret_cast<const dtMeshHeader*>(data);
  if (!CountsAreSane(header)) return "counts that cannot be";
  const Offsets offsets = OffsetsOf(header);
  if (offsets.end != size) {
    return "counts for " + std::to_string(offsets.end) + " bytes in " + std::to_string(size) + " bytes";
  }
  const Layout tile = LayOut(data, offsets);
  if (!NumbersInReach(tile)) return "a corner or size out of reach or not a number";
  for (int index = 0; index < header.polyCount; ++index) {
    if (std::string problem = PolygonProblem(tile, index); !problem.empty()) return problem;
  }
  for (int index = 0; index < header.offMeshConCount; ++index) {
    if (tile.offMeshCons[index].poly >= header.polyCount) return "an off-mesh link to a polygon past the polygons";
  }
  return TreeProblem(tile);
}

}  // namespace platform

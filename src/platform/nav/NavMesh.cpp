/*
 * Builds a walkable mesh as a single Detour tile and answers path and step queries on it. Build
 * turns ground and obstacles into polygons and packs them into tile bytes; FromBytes starts from
 * stored bytes instead, and both end in FromTile, which sets up the query and filter. A failed
 * step returns null, so a NavMesh that exists is ready for queries. Queries first turn a point
 * into a polygon reference, with 0 meaning none. Searches overwrite scratch nodes inside the query
 * object, even from const methods, so calls on one mesh must not overlap on several threads.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavTileCheck.h"

namespace platform {
namespace {

constexpr int kMaxVertsPerPoly = 6;
// The size of the search's node pool; a search that runs out of nodes gives the best partial path
// it has.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
// Counts the start point too, so FindPath hands back at most 127 corners.
constexpr int kMaxCorners = 128;
constexpr unsigned short kWalkFlag = 1;
// How far above or below a point the mesh is looked for.
constexpr std::array<float, 3> kSearchExtents{1.5F, 3.0F, 1.5F};
// A walker this close to where its last step ended still stands on that step's polygon.
constexpr float kSameSpot = 1e-4F;

// Recast objects come from its own allocator and must go back through the matching free function.
// As a template argument that function takes no room in the pointer.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's errors go to the game's log; its warnings are about buffers it grew, so they are dropped.
class LogContext : public rcContext {
 public:
  LogContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
    if (category == RC_LOG_ERROR) Debug::LogError(std::string("Navigation mesh: ") + message);
  }
};

// Turns world units into whole cells, rounding so the walker is never taken for smaller or more
// agile than it is: height and radius up, climb down. With the default settings a radius of 0.5 /
// 0.3 becomes 2 cells, and a climb of 0.5 / 0.2 becomes 2 cells, or 0.4 units.
rcConfig Config(const NavMesh::Settings& s, const float* bmin, const float* bmax) {
  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.maxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  config.maxEdgeLen = static_cast<int>(12.0F / s.cellSize);
  // Outlines stray at most a cell from the eroded edge, so walkers keep most of their radius.
  config.maxSimplificationError = 1.0F;
  // Areas are in cells: an isolated patch under 64 cells is dropped, which at a cell size of 0.3
  // is 64 x 0.09 = 5.76 square units.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kMaxVertsPerPoly;
  config.detailSampleDist = s.cellSize * 6.0F;
  config.detailSampleMaxError = s.cellHeight;
  rcVcopy(config.bmin, bmin);
  rcVcopy(config.bmax, bmax);
  // Needs the bounds and cell size set above.
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}


// The mesh's polygons from the geometry: rasterise the ground, cut out the
// obstacles, keep room for the walker's radius, and trace the rest.
bool BuildPolygons(rcContext& context, const NavGeometry& geometry, const rcConfig& config, PolyMesh& mesh,
                   PolyMeshDetail& detail) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch)) {
    return false;
  }
  // Reads the vectors as packed floats; front() needs at least one vertex, which Build checks
  // before it calls this.
  const auto* verts = &geometry.vertices.front().x;
  const int vertCount = static_cast<int>(geometry.vertices.size());
  const int triCount = static_cast<int>(geometry.triangles.size() / 3);
  // Zero is Recast's null area. The marking below changes just the triangles within the slope
  // limit, so steeper ones are rasterised but stay unwalkable.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, vertCount, geometry.triangles.data(), triCount,
                          areas.data());
  if (!rcRasterizeTriangles(&context, verts, vertCount, geometry.triangles.data(), areas.data(), triCount, *solid,
                            config.walkableClimb)) {
    return false;
  }
  // The order matters: this filter can make spans walkable again, such as a low kerb within
  // climbing height, so it runs before the two that take away ledges and spots without headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
    return false;
  }
  // The compact field holds what the later steps need, so the larger solid one is freed early.
  solid.reset();
  // Obstacles first, so the erosion below keeps the walker's radius off them too.
  for (const NavObstacle& obstacle : geometry.obstacles) {
    std::vector<float> outline;
    // Recast wants x, y, z triples, but tests the outline in x/z alone; the height range is passed
    // separately.
    for (const glm::vec2& p : obstacle.outline) outline.insert(outline.end(), {p.x, obstacle.minY, p.y});
    rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(obstacle.outline.size()), obstacle.minY,
                         obstacle.maxY, RC_NULL_AREA, *compact);
  }
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return false;
  // The region step reads this distance field to grow regions from the most open ground outwards,
  // so it must come first.
  if (!rcBuildDistanceField(&context, *compact)) return false;
  // The border size is 0 because the whole map is one tile with no neighbours to match.
  if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return false;

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
    return false;
  }
  mesh.reset(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh)) return false;
  detail.reset(rcAllocPolyMeshDetail());
  // The detail mesh adds height samples inside the polygons, so heights read from it follow the
  // ground more closely than the flat polygons would.
  return detail && rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                                         config.detailSampleMaxError, *detail);
}

// Detour's tile data for the polygons; the caller owns it (dtFree).
bool TileData(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail, const rcConfig& config,
              const NavMesh::Settings& settings, unsigned char*& data, int& size) {
  // Recast leaves the flags at zero, and the query filter skips polygons without kWalkFlag, so
  // without this line no search would find anything.
  for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // These three are in world units, unlike the cell counts in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  // Fails when the mesh has more vertices than Detour's 16-bit indices can address. On success
  // data comes from dtAlloc.
  return dtCreateNavMeshData(&params, &data, &size);
}

}  // namespace

// The query keeps a pointer to the mesh; declared after it, it is destroyed first.
struct NavMesh::Impl {
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
  dtQueryFilter filter;
  int polygons = 0;

  // Gives the polygon nearest to the point within the search box, and the closest position on it.
  // Finding none counts as success in Detour and leaves ref at 0, so callers test for 0 alone.
  dtPolyRef Nearest(const glm::vec3& point, glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(&point.x, kSearchExtents.data(), &filter, &ref, &onMesh.x))) return 0;
    return ref;
  }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because Impl is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const Settings& settings) {
  if (geometry.triangles.empty() || geometry.vertices.empty()) {
    Debug::LogError("Navigation mesh: the map has no ground to walk on");
    return nullptr;
  }
  std::array<float, 3> bmin{};
  std::array<float, 3> bmax{};
  rcCalcBounds(&geometry.vertices.front().x, static_cast<int>(geometry.vertices.size()), bmin.data(), bmax.data());
  // The bounds come from ground vertices alone, so parts of obstacles beyond them mark nothing.
  // The top is raised by one walker's height above the highest ground.
  bmax[1] += settings.agentHeight;
  const rcConfig config = Config(settings, bmin.data(), bmax.data());
  LogContext context;
  PolyMesh polygons;
  PolyMeshDetail detail;
  // Recast can succeed with an empty mesh, for instance when all the ground is too steep, so the
  // polygon count is tested too. The order keeps a null mesh from being read.
  if (!BuildPolygons(context, geometry, config, polygons, detail) || polygons->npolys == 0) {
    Debug::LogError("Navigation mesh: no walkable ground was found");
    return nullptr;
  }
  unsigned char* data = nullptr;
  int size = 0;
  if (!TileData(*polygons, *detail, config, settings, data, size)) {
    Debug::LogError("Navigation mesh: too many polygons for one tile");
    return nullptr;
  }
  return FromTile(data, size);
}

std::unique_ptr<NavMesh> NavMesh::FromTile(unsigned char* data, int size) {
  auto impl = std::make_unique<Impl>();
  // With this flag the mesh owns data once init succeeds. On failure it does not, so data is freed
  // here; the later returns leave that to impl.
  if (dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Debug::LogError("Navigation mesh: Detour refused the tile");
    return nullptr;
  }
  if (dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes))) {
    Debug::LogError("Navigation mesh: the query could not be set up");
    return nullptr;
  }
  impl->filter.setIncludeFlags(kWalkFlag);
  // The cast picks the public const getTile; the non-const overload is private. A mesh set up from
  // a single tile holds it at index 0.
  impl->polygons = static_cast<const dtNavMesh&>(*impl->mesh).getTile(0)->header->polyCount;
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

// Copies the whole tile in Detour's in-memory layout, so the bytes suit a build with the same byte
// order and struct layout.
std::vector<unsigned char> NavMesh::ToBytes() const {
  const dtMeshTile* tile = static_cast<const dtNavMesh&>(*impl_->mesh).getTile(0);
  return {tile->data, tile->data + tile->dataSize};
}

std::unique_ptr<NavMesh> NavMesh::FromBytes(const std::vector<unsigned char>& bytes) {
  // Detour checks the tile's magic and version and frees the copy it keeps;
  // the rest it trusts, so the copy is checked first.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    Debug::LogError("Navigation mesh: too many bytes for a tile");
    return nullptr;
  }
  // Must come from dtAlloc, since the mesh later releases it with dtFree.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (data == nullptr) return nullptr;
  std::copy(bytes.begin(), bytes.end(), data);
  if (const std::string problem = NavTileCheck::Problem(data, bytes.size()); !problem.empty()) {
    dtFree(data);
    Debug::LogError("Navigation mesh: a tile with " + problem);
    return nullptr;
  }
  return FromTile(data, static_cast<int>(bytes.size()));
}

// Snaps both ends to the mesh, finds a chain of polygons between them, then pulls a straight line
// through the chain to get the corners. Corners is emptied first, so it stays empty when the
// result is false.
bool NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const {
  corners.clear();
  glm::vec3 start(0.0F);
  glm::vec3 end(0.0F);
  const dtPolyRef startRef = impl_->Nearest(from, start);
  const dtPolyRef endRef = impl_->Nearest(to, end);
  if (startRef == 0 || endRef == 0) return false;
  std::array<dtPolyRef, kMaxPathPolys> path{};
  int pathCount = 0;
  const dtStatus status =
      impl_->query->findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, path.data(), &pathCount, kMaxPathPolys);
  if (dtStatusFailed(status) || pathCount == 0) return false;
  // A goal it cannot reach: walk to the nearest point of the last polygon.
  if (path[static_cast<std::size_t>(pathCount - 1)] != endRef) {
    // Measured from the goal as asked, and overwrites end, so the corner search below stops inside
    // the chain. This also covers a chain cut off at kMaxPathPolys.
    impl_->query->closestPointOnPoly(path[static_cast<std::size_t>(pathCount - 1)], &to.x, &end.x, nullptr);
  }
  std::array<glm::vec3, kMaxCorners> points{};
  int pointCount = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, path.data(), pathCount, &points.front().x,
                                                    nullptr, nullptr, &pointCount, kMaxCorners))) {
    return false;
  }
  // The first corner is where the walker stands.
  corners.assign(points.begin() + std::min(1, pointCount), points.begin() + pointCount);
  // When start and goal fall on the same spot, the one point found was dropped as the start.
  // Adding the end means a true result has at least one corner.
  if (corners.empty()) corners.push_back(end);
  return true;
}

// Picks a starting polygon, from the note if it still fits and by a search if not, then slides
// towards the goal and updates the note. A null note means a search on each call.
glm::vec3 NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, Step* last) const {
  glm::vec3 start = from;
  dtPolyRef startRef = last != nullptr ? static_cast<dtPolyRef>(last->polygon) : 0;
  // A reference this mesh does not know, or one the filter refuses, is treated like an empty note.
  if (startRef != 0 && !impl_->query->isValidPolyRef(startRef, &impl_->filter)) startRef = 0;
  // Where it ended, or still over the polygon it stood on: there is no nearer one to look for.
  const float offX = from.x - (last != nullptr ? last->endedAt.x : 0.0F);
  const float offZ = from.z - (last != nullptr ? last->endedAt.z : 0.0F);
  // Compares squared distances in x/z and ignores height. A step that ended exactly on an edge can
  // fail the polygon test below through rounding, so standing still skips that test.
  const bool stayed = startRef != 0 && offX * offX + offZ * offZ < kSameSpot * kSameSpot;
  // The height lookup fails when the point is outside the polygon in x/z, which leads to the
  // search; when it succeeds it also sets start.y to the surface.
  if (!stayed && (startRef == 0 || dtStatusFailed(impl_->query->getPolyHeight(startRef, &from.x, &start.y)))) {
    startRef = impl_->Nearest(from, start);
  }
  // Written before the move, so a failed move still leaves a note for this spot. Off the mesh it
  // stores 0, which makes the next call search again.
  if (last != nullptr) *last = Step{startRef, from};
  if (startRef == 0) return to;
  glm::vec3 result = to;
  std::array<dtPolyRef, 16> visited{};
  int visitedCount = 0;
  if (dtStatusFailed(impl_->query->moveAlongSurface(startRef, &start.x, &to.x, &impl_->filter, &result.x,
                                                    visited.data(), &visitedCount, static_cast<int>(visited.size())))) {
    return to;
  }
  // The visited polygons are listed in walking order, starting with the first.
  if (last != nullptr && visitedCount > 0) *last = Step{visited[static_cast<std::size_t>(visitedCount - 1)], result};
  // The slide settles x and z; height stays the caller's. Heading from (0, 0, 0) to (5, 1, 0) with
  // a straight edge across the way at x = 3 gives (3, 1, 0).
  return {result.x, to.y, result.z};
}

bool NavMesh::IsOnMesh(const glm::vec3& point) const {
  glm::vec3 nearest(0.0F);
  if (impl_->Nearest(point, nearest) == 0) return false;
  // A point over the mesh keeps its own x and z when snapped, while one beside it is pulled to the
  // edge. Height is not compared, so a point 2 units above a flat floor counts as on it, within
  // the 3 units of the search box.
  return std::abs(nearest.x - point.x) < 1e-3F && std::abs(nearest.z - point.z) < 1e-3F;
}

int NavMesh::polygonCount() const { return impl_->polygons; }

}  // namespace platform

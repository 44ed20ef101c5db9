/*
 * Draws one frame of the 3D world with GL: a gradient sky, the meshes, a marker for each playing
 * particle system in view, then blended ground shadows. Draw gathers the loaded components afresh,
 * drops what the view frustum does not see, groups the rest by mesh and winding, and puts all
 * instance data into one shared buffer that PointInstances aims at group by group. Upload turns a
 * Mesh into GPU buffers the first time it is needed and keeps them in meshes_, which Draw sweeps
 * at its end. Init has to succeed first, and construction aside, the work here, destructor
 * included, needs the GL context current.
 */
#include "platform/render/gl/GlWorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ViewFrustum.h"

namespace platform {
namespace {

// Light, terrain colour and fog are worked out per vertex: software GL shades
// every pixel on the CPU, so the pixel stage stays a plain copy.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 color;
layout(location = 7) in float heightTint;
uniform mat4 viewProjection;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 eye;
uniform vec3 fogColor;
uniform vec2 fogRange;
out vec4 vColor;
vec3 TerrainColor(float h, vec3 base) {
  vec3 soil = vec3(0.36, 0.3, 0.2);
  vec3 rock = vec3(0.48, 0.46, 0.42);
  vec3 snow = vec3(0.92, 0.93, 0.95);
  vec3 c = mix(soil, base, smoothstep(-2.0, -0.5, h));
  c = mix(c, base * 1.2, smoothstep(0.5, 2.5, h));
  c = mix(c, rock, smoothstep(3.5, 6.0, h));
  return mix(c, snow, smoothstep(8.5, 10.5, h));
}
void main() {
  vec4 world = model * vec4(position, 1.0);
  vec3 n = normalize(mat3(model) * normal);
  bool terrain = heightTint > 0.5;
  vec3 base = terrain ? TerrainColor(world.y, color.rgb) : color.rgb;
  // Terrain faces the sky; other shapes are lit on whichever side faces the sun.
  float diffuse = terrain ? max(dot(n, -lightDirection), 0.0) : abs(dot(n, -lightDirection));
  vec3 lit = base * (0.38 + 0.62 * diffuse * lightColor);
  float fog = clamp((distance(world.xyz, eye) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  vColor = vec4(mix(lit, fogColor, fog), color.a);
  gl_Position = viewProjection * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The sky's colour is worked out at the corners of a coarse screen grid and
// blended between them: a gradient needs no per-pixel work.
constexpr int kSkyColumns = 16;
constexpr int kSkyRows = 24;
// The sky has no vertex data: position comes from gl_VertexID alone, six vertices a cell. Vertex
// 100 is cell 16, so column 0 of row 1 on a 16-wide grid, and its corner 4 is (1, 1), which gives
// NDC (-0.875, -0.833). The square root lifts the zenith colour early: a direction with y 0.25 is
// already half way. The horizon test looks at the whole cell, not at one vertex, so a cell's six
// vertices collapse to a single point together or not at all.
constexpr const char* kSkyVertex = R"(
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform ivec2 grid;
out vec3 vColor;
const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
vec2 CornerNdc(ivec2 at) { return vec2(at) / vec2(grid) * 2.0 - 1.0; }
vec3 Direction(vec2 ndc) {
  vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
  return normalize(far.xyz / far.w - eye);
}
void main() {
  int cell = gl_VertexID / 6;
  ivec2 base = ivec2(cell % grid.x, cell / grid.x);
  vec2 ndc = CornerNdc(base + kCorners[gl_VertexID % 6]);
  vColor = mix(horizon, zenith, sqrt(clamp(Direction(ndc).y, 0.0, 1.0)));
  gl_Position = vec4(ndc, 1.0, 1.0);
  // A cell wholly below the horizon is the horizon colour the frame was cleared to: it is not drawn.
  float highest = -1.0;
  for (int corner = 0; corner < 4; ++corner) {
    highest = max(highest, Direction(CornerNdc(base + ivec2(corner % 2, corner / 2))).y);
  }
  if (highest <= 0.0) gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Markers are placed by translation alone, so this is also their exact radius in the world, and
// Draw uses it as such for the frustum test.
constexpr float kMarkerRadius = 0.12F;  // a playing particle system's marker
constexpr float kFogStart = 60.0F;
// Draw takes the nearer of this and the camera's far plane, so a distant shape has faded fully
// into the fog before the far plane cuts it. With a far plane at 100 the fog runs from 60 to 100,
// and a vertex 80 away is half fogged.
constexpr float kFogEnd = 240.0F;

// Shadows are a wide faint disc with a smaller one inside, darker in the
// middle; past this distance they are too thin to see and cost fill all the same.
constexpr float kShadowCore = 0.6F;
constexpr float kShadowRange = 50.0F;
// Also the number of triangles in one disc, which Draw relies on when it counts the shadows'
// triangles.
constexpr int kShadowSegments = 16;

// A disc of radius 1 facing up: one face only, so a blended shadow is filled once.
std::shared_ptr<const Mesh> FlatDisc() {
  // Vertex 0 is the centre and 1 to 16 are the rim. The modulo closes the fan: the last triangle,
  // i = 15, is 0, 16, 1. The winding does not matter, because Draw turns face culling off before
  // the shadows.
  auto disc = std::make_shared<Mesh>();
  disc->positions.emplace_back(0.0F);
  for (int i = 0; i < kShadowSegments; ++i) {
    const float angle = 6.2831853F * static_cast<float>(i) / static_cast<float>(kShadowSegments);
    disc->positions.emplace_back(std::cos(angle), 0.0F, std::sin(angle));
  }
  disc->normals.assign(disc->positions.size(), glm::vec3(0.0F, 1.0F, 0.0F));
  for (int i = 0; i < kShadowSegments; ++i) {
    disc->indices.insert(disc->indices.end(), {0U, static_cast<std::uint32_t>(1 + i),
                                               static_cast<std::uint32_t>(1 + (i + 1) % kShadowSegments)});
  }
  return disc;
}

// A mesh of at least this many triangles is cut into a grid of this many patches a side.
constexpr std::size_t kPatchedTriangles = 4096;
// At most 64 patches, so a mesh just at the threshold averages 64 triangles in each if none of the
// cells is empty.
constexpr int kPatchGrid = 8;

// The centre of the points' box and the distance from it to the farthest point.
template <typename Points>
glm::vec4 BoundingSphere(const Points& points) {
  // An empty mesh gets a sphere of radius 0 at the origin, and front() is not reached. Otherwise
  // the points (0,0,0), (2,0,0) and (0,2,0) give the centre (1,1,0) and a radius of about 1.41.
  // The radius is measured to the points themselves and not to the box's corners, so it may be
  // smaller than half the box's diagonal.
  if (points.empty()) return glm::vec4(0.0F);
  glm::vec3 low = points.front();
  glm::vec3 high = low;
  for (const glm::vec3& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const glm::vec3 centre = (low + high) * 0.5F;
  float radius = 0.0F;
  for (const glm::vec3& p : points) radius = std::max(radius, glm::distance(p, centre));
  return {centre, radius};
}

// The triangles sorted into a grid over the mesh's ground plan, each cell's together.
struct Patched {
  // The same triangles as were passed in, with their corner order kept, so the winding survives
  // and the whole list can still be drawn in one call.
  std::vector<std::uint32_t> indices;
  std::vector<std::pair<std::size_t, std::vector<glm::vec3>>> cells;  // first index, the cell's corners
};

// Expects at least one position, which Upload's triangle threshold guarantees. Each triangle goes
// to the one cell that holds its centroid, so none is drawn twice, though its corners may reach
// into the next cell.
Patched PatchOrder(const Mesh& mesh, const std::vector<std::uint32_t>& triangles) {
  glm::vec2 low(mesh.positions.front().x, mesh.positions.front().z);
  glm::vec2 high = low;
  for (const glm::vec3& p : mesh.positions) {
    low = glm::min(low, glm::vec2(p.x, p.z));
    high = glm::max(high, glm::vec2(p.x, p.z));
  }
  // The small minimum keeps the division below finite for a mesh with no extent along x or z.
  const glm::vec2 cell = glm::max(high - low, glm::vec2(1e-6F)) / static_cast<float>(kPatchGrid);
  std::vector<std::vector<std::uint32_t>> buckets(static_cast<std::size_t>(kPatchGrid * kPatchGrid));
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec3 centroid =
        (mesh.positions[triangles[i]] + mesh.positions[triangles[i + 1]] + mesh.positions[triangles[i + 2]]) / 3.0F;
    // On a plan from 0 to 80 a cell is 10 wide: a centroid at x = 35 falls in column 3. One
    // exactly on the far edge, at 80, would give column 8, and the clamp brings it back to 7.
    const glm::ivec2 at = glm::clamp(glm::ivec2((glm::vec2(centroid.x, centroid.z) - low) / cell), glm::ivec2(0),
                                     glm::ivec2(kPatchGrid - 1));
    auto& bucket = buckets[static_cast<std::size_t>(at.y * kPatchGrid + at.x)];
    bucket.insert(bucket.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                  triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  Patched patched;
  for (const auto& bucket : buckets) {
    if (bucket.empty()) continue;
    std::vector<glm::vec3> corners;
    corners.reserve(bucket.size());
    for (std::uint32_t index : bucket) corners.push_back(mesh.positions[index]);
    // The start is recorded before the bucket is appended, so the cells follow each other without
    // gaps. Upload depends on this to find where a cell ends. The corners are kept because
    // triangles overhang their cell, so the cell's own edges would give too small a bound.
    patched.cells.emplace_back(patched.indices.size(), std::move(corners));
    patched.indices.insert(patched.indices.end(), bucket.begin(), bucket.end());
  }
  return patched;
}

// A triangle with two corners in one place covers no pixel. The shapes' caps and tips hold many
// (a ring of one point, a ring repeated for a sharp edge), and software GL would shade their
// corners and set each of them up all the same.
std::vector<std::uint32_t> CoveringTriangles(const Mesh& mesh) {
  std::vector<std::uint32_t> kept;
  kept.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    // Positions are compared and not indices, since two different vertices may share one place,
    // for instance with different normals.
    if (a == b || b == c || a == c) continue;
    kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
  }
  return kept;
}

// A mesh and whether its model mirrors it, which turns its faces' winding round.
using DrawGroup = std::pair<const Mesh*, bool>;

// Plain pointers into the scene, good for a single Draw call only; they are gathered anew each
// time.
struct Frame {
  std::vector<const MeshRenderer*> renderers;
  std::vector<const ParticleSystem*> particles;
  std::vector<const BlobShadow*> shadows;
  const Light* sun = nullptr;
};

Frame Gather() {
  Frame frame;
  Object::VisitLoadedComponents(false, [&frame](Component& component) {
    if (auto* renderer = dynamic_cast<MeshRenderer*>(&component)) {
      // Meshes are drawn with blending off, so a fully transparent one would show as solid if it
      // were not left out here.
      if (renderer->isActiveAndEnabled() && renderer->mesh && renderer->color.a > 0.0F) frame.renderers.push_back(renderer);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
      if (particles->isPlaying() && particles->gameObject().activeInHierarchy()) frame.particles.push_back(particles);
    } else if (auto* shadow = dynamic_cast<BlobShadow*>(&component)) {
      if (shadow->isActiveAndEnabled()) frame.shadows.push_back(shadow);
    } else if (auto* light = dynamic_cast<Light*>(&component)) {
      // The first active directional light met is the sun, and further ones are ignored. With
      // none, Draw falls back to a fixed direction and white light.
      if (frame.sun == nullptr && light->isActiveAndEnabled() && light->type == LightType::Directional) frame.sun = light;
    }
    return false;
  });
  return frame;
}

}  // namespace

GlWorldRenderer::~GlWorldRenderer() {
  for (auto& [mesh, gpu] : meshes_) Release(gpu);
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
  if (skyVao_ != 0) glDeleteVertexArrays(1, &skyVao_);
}

// Both shaders are built before any buffer is made, so a failed build leaves no buffer behind. The
// marker and the disc are held as members, which keeps their entries in meshes_ from expiring. The
// sky's vertex array stays empty, but a core profile context draws nothing without one bound.
bool GlWorldRenderer::Init() {
  if (!meshShader_.Build("world", kMeshVertex, kMeshFragment)) return false;
  if (!skyShader_.Build("sky", kSkyVertex, kSkyFragment)) return false;
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &skyVao_);
  marker_ = Mesh::Sphere(kMarkerRadius, 8);
  disc_ = FlatDisc();
  return true;
}

Camera* GlWorldRenderer::ViewCamera() { return Camera::View(); }

// The inverse of the camera's placement, built directly: the rows are right, up and minus forward,
// because GL looks down negative z, and the last column moves the eye to the origin. A point 5
// units straight ahead comes out at (0, 0, -5). This holds only while the three axes are unit
// length and at right angles; the camera's scale plays no part.
glm::mat4 GlWorldRenderer::ViewMatrix(const Camera& camera) {
  const Transform& at = camera.transform();
  const glm::vec3 eye = at.position();
  const glm::vec3 right = at.right();
  const glm::vec3 up = at.up();
  const glm::vec3 forward = at.forward();
  glm::mat4 view(1.0F);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = right[i];
    view[i][1] = up[i];
    view[i][2] = -forward[i];
  }
  view[3][0] = -glm::dot(right, eye);
  view[3][1] = -glm::dot(up, eye);
  view[3][2] = glm::dot(forward, eye);
  return view;
}

GlWorldRenderer::GpuMesh& GlWorldRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  // The map is keyed by address, and a new mesh may be given the address of one freed since the
  // last sweep. The weak pointer tells them apart: only an entry whose source is still this very
  // mesh is reused. Vertices are read once per Mesh object, so a changed shape has to come as a
  // new object.
  if (gpu.vao != 0 && gpu.source.lock() == mesh) return gpu;
  // Besides freeing stale buffers this empties the patch list, which is appended to further down.
  // On a new entry it has nothing to delete.
  Release(gpu);
  gpu.source = mesh;
  std::vector<float> interleaved;
  interleaved.reserve(mesh->positions.size() * 6);
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    // A vertex without a normal of its own is lit as if it faced straight up.
    const glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0.0F, 1.0F, 0.0F);
    interleaved.insert(interleaved.end(), {mesh->positions[i].x, mesh->positions[i].y, mesh->positions[i].z, n.x, n.y, n.z});
  }
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  // A large mesh's triangles are stored patch by patch.
  const std::vector<std::uint32_t> covering = CoveringTriangles(*mesh);
  // Counted after the empty triangles are gone, so a mesh with many of them may stay whole.
  const bool patched = covering.size() / 3 >= kPatchedTriangles;
  Patched order;
  if (patched) {
    order = PatchOrder(*mesh, covering);
    for (const auto& [first, corners] : order.cells) gpu.patches.push_back({first, 0, BoundingSphere(corners)});
    for (std::size_t i = 0; i < gpu.patches.size(); ++i) {
      // A patch runs up to the start of the next, and the last one to the end of the list: starts
      // 0, 300 and 450 in a list of 600 give counts of 300, 150 and 150.
      const std::size_t end = i + 1 < gpu.patches.size() ? gpu.patches[i + 1].firstIndex : order.indices.size();
      gpu.patches[i].indexCount = static_cast<int>(end - gpu.patches[i].firstIndex);
    }
  }
  const std::vector<std::uint32_t>& indices = patched ? order.indices : covering;
  // The vertex array remembers its index buffer, so this bind must come while gpu.vao is bound;
  // the draws then need to bind only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  PointInstances(0);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(indices.size());
  gpu.bounds = BoundingSphere(mesh->positions);
  return gpu;
}

// The vertex array to change must already be bound, as the pointers are stored in it. GL 3.3 and
// ES 3.0 have no draw call that starts at a given instance, so a group's place in the shared
// buffer is reached by moving the pointers instead.
void GlWorldRenderer::PointInstances(std::size_t first) {
  // Per-instance model matrix, colour and terrain flag, from `first` on in the frame's instance buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = first * sizeof(Instance);
  // A mat4 attribute takes four locations in a row, one per column: column 2 is location 4, 32
  // bytes into the matrix. The divisor of 1 advances the data once per instance and not once per
  // vertex.
  for (int column = 0; column < 4; ++column) {
    const auto location = static_cast<GLuint>(2 + column);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + sizeof(glm::vec4) * static_cast<std::size_t>(column)));
    glVertexAttribDivisor(location, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
  glVertexAttribDivisor(6, 1);
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, heightTint)));
  glVertexAttribDivisor(7, 1);
}

void GlWorldRenderer::Release(GpuMesh& gpu) {
  if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertexBuffer != 0) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer != 0) glDeleteBuffers(1, &gpu.indexBuffer);
  // Resetting the entry zeroes the names, so a second call deletes nothing.
  gpu = GpuMesh{};
}

void GlWorldRenderer::AddShadows(const std::vector<const BlobShadow*>& shadows, const glm::vec3& eye,
                                 const ViewFrustum& frustum, std::vector<Instance>& instances) {
  for (const BlobShadow* shadow : shadows) {
    const glm::mat4 disc = shadow->DiscMatrix();
    if (glm::distance(glm::vec3(disc[3]), eye) > kShadowRange) continue;
    const glm::vec4 sphere = ViewFrustum::PlacedSphere(disc, glm::vec3(0.0F), 1.0F);
    if (!frustum.Sees(glm::vec3(sphere), sphere.w)) continue;
    // Each disc carries half the opacity and the two overlap in the core. An opacity of 0.6 gives
    // 0.3 per disc: the ground keeps 0.7 of its colour in the outer ring and 0.7 * 0.7 = 0.49 in
    // the middle.
    const glm::vec4 shade(0.0F, 0.0F, 0.0F, shadow->opacity * 0.5F);
    instances.push_back({disc, shade, 0.0F});
    // The scale is applied in the disc's own space, so the core stays in the same plane and around
    // the same centre however the disc is tilted.
    instances.push_back({glm::scale(disc, glm::vec3(kShadowCore, 1.0F, kShadowCore)), shade, 0.0F});
  }
}

// The instances must already be in the shared buffer, two per shadow. Runs after the meshes,
// because blending needs the ground's colour and the depth test needs its depth.
void GlWorldRenderer::DrawShadows(std::size_t first, std::size_t count) {
  if (count == 0) return;
  // Blended over the ground without writing depth; pulled toward the eye so the ground never shows through.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0F, -2.0F);
  const GpuMesh& gpu = Upload(disc_);
  glBindVertexArray(gpu.vao);
  PointInstances(first);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The depth mask also governs glClear: left off, the next frame would keep this one's depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Expects the mesh's vertex array bound and its instance pointers set to the one instance that
// model belongs to. Returns the number of draw calls made, which is 0 when no patch is in view.
int GlWorldRenderer::DrawPatches(const GpuMesh& gpu, const glm::mat4& model, const ViewFrustum& frustum,
                                 const glm::vec3& eye, Stats& stats) {
  std::vector<std::pair<float, const Patch*>> seen;
  for (const Patch& patch : gpu.patches) {
    const glm::vec4 sphere = ViewFrustum::PlacedSphere(model, glm::vec3(patch.bounds), patch.bounds.w);
    if (!frustum.Sees(glm::vec3(sphere), sphere.w)) {
      ++stats.patchesCulled;
      continue;
    }
    // Sorted by the near side of the sphere, not its centre: a patch 30 away with radius 12 counts
    // as 18, and one around the eye goes negative and so comes early.
    seen.emplace_back(glm::distance(glm::vec3(sphere), eye) - sphere.w, &patch);
  }
  std::sort(seen.begin(), seen.end());
  for (const auto& [distance, patch] : seen) {
    stats.triangles += patch->indexCount / 3;
    // With an index buffer bound, the pointer argument is an offset in bytes: first index 300 is
    // byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, patch->indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(patch->firstIndex * sizeof(std::uint32_t)), 1);
  }
  return static_cast<int>(seen.size());
}

// Drawn first, straight over the cleared frame: the world covers it where it stands, and the sky's
// pixels cost no depth test.
void GlWorldRenderer::DrawSky(const glm::mat4& inverseViewProjection, const glm::vec3& eye, const glm::vec4& background) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  skyShader_.Use();
  glUniformMatrix4fv(skyShader_.Uniform("inverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverseViewProjection));
  glUniform3fv(skyShader_.Uniform("eye"), 1, glm::value_ptr(eye));
  const glm::vec3 zenith = glm::vec3(background) * 0.75F;
  // The same mix as fogColor in Draw, and the two must stay equal. The cleared frame shows through
  // where sky cells are skipped, and distant shapes fade to the fog colour, so a difference would
  // show as an edge at the horizon.
  const glm::vec3 horizon = glm::mix(glm::vec3(background), glm::vec3(0.92F, 0.94F, 0.96F), 0.55F);
  glUniform3fv(skyShader_.Uniform("zenith"), 1, glm::value_ptr(zenith));
  glUniform3fv(skyShader_.Uniform("horizon"), 1, glm::value_ptr(horizon));
  glUniform2i(skyShader_.Uniform("grid"), kSkyColumns, kSkyRows);
  glBindVertexArray(skyVao_);
  // The count must match the grid uniform: 16 * 24 cells of 6 vertices, 2304 in all.
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

GlWorldRenderer::Stats GlWorldRenderer::Draw(const Camera& camera, glm::ivec2 size) {
  Stats stats;
  // A window without area would make the aspect ratio below meaningless; the statistics then come
  // back untouched.
  if (!meshShader_.valid() || size.x <= 0 || size.y <= 0) return stats;
  const Frame frame = Gather();
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
  const glm::mat4 viewProjection = projection * ViewMatrix(camera);
  const ViewFrustum frustum(viewProjection);
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 fogColor = glm::mix(glm::vec3(camera.backgroundColor), glm::vec3(0.92F, 0.94F, 0.96F), 0.55F);

  glViewport(0, 0, size.x, size.y);
  // Stays off until the shadows, so a mesh's alpha does not make it see-through.
  glDisable(GL_BLEND);
  glClearColor(fogColor.r, fogColor.g, fogColor.b, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  DrawSky(glm::inverse(viewProjection), eye, camera.backgroundColor);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  meshShader_.Use();
  glUniformMatrix4fv(meshShader_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::vec3 sunDirection = frame.sun != nullptr ? frame.sun->transform().forward() : glm::normalize(glm::vec3(0.3F, -1.0F, 0.4F));
  const glm::vec3 sunColor = frame.sun != nullptr ? frame.sun->color * frame.sun->intensity : glm::vec3(1.0F);
  glUniform3fv(meshShader_.Uniform("lightDirection"), 1, glm::value_ptr(glm::normalize(sunDirection)));
  glUniform3fv(meshShader_.Uniform("lightColor"), 1, glm::value_ptr(sunColor));
  glUniform3fv(meshShader_.Uniform("eye"), 1, glm::value_ptr(eye));
  glUniform3fv(meshShader_.Uniform("fogColor"), 1, glm::value_ptr(fogColor));
  glUniform2f(meshShader_.Uniform("fogRange"), kFogStart, std::min(kFogEnd, camera.farClipPlane));

  // Renderers grouped by mesh and handedness: one instanced draw per group.
  std::map<DrawGroup, std::vector<Instance>> groups;
  // The groups hold bare mesh pointers; this keeps the shared ones Upload asks for, and keeps the
  // meshes alive to the end of the frame.
  std::unordered_map<const Mesh*, std::shared_ptr<const Mesh>> owners;
  // What lies wholly outside the view is left out: software GL would shade its every vertex all the same.
  for (const MeshRenderer* renderer : frame.renderers) {
    const glm::mat4 model = renderer->transform().localToWorldMatrix();
    // The upload comes before the visibility test because it works out the bounds, so a mesh
    // outside the view is uploaded as well.
    const glm::vec4 bounds = Upload(renderer->mesh).bounds;
    const glm::vec4 sphere = ViewFrustum::PlacedSphere(model, glm::vec3(bounds), bounds.w);
    if (!frustum.Sees(glm::vec3(sphere), sphere.w)) {
      ++stats.culled;
      continue;
    }
    const bool terrain = renderer->gameObject().GetComponent<TerrainCollider>() != nullptr;
    // Mirroring one axis makes the determinant negative; mirroring two is a plain rotation and
    // leaves it positive. The two kinds need opposite front faces, so they cannot share a draw.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0F;
    groups[{renderer->mesh.get(), mirrored}].push_back({model, renderer->color, terrain ? 1.0F : 0.0F});
    owners.emplace(renderer->mesh.get(), renderer->mesh);
  }
  for (const ParticleSystem* particles : frame.particles) {
    const glm::vec3 at = particles->transform().position();
    if (!frustum.Sees(at, kMarkerRadius)) {
      ++stats.culled;
      continue;
    }
    groups[{marker_.get(), false}].push_back({glm::translate(glm::mat4(1.0F), at), particles->startColor, 0.0F});
    owners.emplace(marker_.get(), marker_);
  }
  // Nearest first and the terrain last, so the depth test skips hidden pixels before shading them.
  std::vector<std::pair<float, DrawGroup>> order;
  for (const auto& [group, instances] : groups) {
    // A group stands where its first instance stands, which is a rough measure but enough: the
    // order is there to save shading, and the depth test sorts out what is in front.
    const float distance = instances.front().heightTint > 0.5F ? 1e9F : glm::distance(glm::vec3(instances.front().model[3]), eye);
    order.emplace_back(distance, group);
  }
  std::sort(order.begin(), order.end());
  // One upload of every instance for the frame: refilling the buffer between draws would make
  // software GL finish the earlier draws first.
  std::vector<Instance> all;
  std::vector<std::size_t> firsts;
  for (const auto& [distance, group] : order) {
    // Runs in step with order. Groups of 3, 1 and 5 instances start at 0, 3 and 4, and the shadows
    // follow from 9.
    firsts.push_back(all.size());
    all.insert(all.end(), groups[group].begin(), groups[group].end());
  }
  const std::size_t firstShadow = all.size();
  AddShadows(frame.shadows, eye, frustum, all);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // All instances, shadows included, must be in the list by now. The vertex arrays refer to the
  // buffer by name, so giving it new storage leaves them usable.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data(), GL_STREAM_DRAW);
  // Faces turned away from the eye are left out. The view turns the world's left hand into GL's
  // right hand, so a face wound counter-clockwise in the world shows clockwise; a mirrored model
  // turns it back.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const DrawGroup& group = order[i].second;
    const GpuMesh& gpu = Upload(owners[group.first]);
    glFrontFace(group.second ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vao);
    PointInstances(firsts[i]);
    const std::vector<Instance>& instances = groups[group];
    // Which patches are in view differs from instance to instance, so patches are drawn singly
    // only when there is one. Several instances are drawn whole, which the patch-ordered index
    // list allows too.
    if (!gpu.patches.empty() && instances.size() == 1) {
      stats.drawCalls += DrawPatches(gpu, instances.front().model, frustum, eye, stats);
      continue;
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    ++stats.drawCalls;
    stats.triangles += gpu.indexCount / 3 * static_cast<int>(instances.size());
  }
  // The flat shadow discs are drawn next and must show whichever way they are wound.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  DrawShadows(firstShadow, all.size() - firstShadow);
  stats.drawCalls += all.size() > firstShadow ? 1 : 0;
  stats.triangles += kShadowSegments * static_cast<int>(all.size() - firstShadow);
  // These three count what was gathered, before the frustum test; culled tells how many renderers
  // and particle systems were then left out.
  stats.renderers = static_cast<int>(frame.renderers.size());
  stats.particles = static_cast<int>(frame.particles.size());
  stats.shadows = static_cast<int>(frame.shadows.size());

  // Meshes no renderer holds any more are freed.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // Meshes drawn in this frame are still held by owners, so their buffers go in a later Draw at
    // the earliest.
    if (it->second.source.expired()) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  return stats;
}

}  // namespace platform

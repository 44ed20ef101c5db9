#pragma once
// Draws the world as the chosen camera sees it: a sky that fades into the
// distance fog, every active MeshRenderer lit by the scene's directional light
// (renderers sharing a mesh are drawn instanced in one call), terrain coloured
// by height, each playing particle system as a marker in its start colour,
// and a blob shadow under each object that has one. What lies wholly outside
// the camera's view is left out of the frame, as are faces turned away and the
// patches of a large mesh (the terrain) out of view. Meshes are uploaded once
// and freed when their last renderer is gone. Needs a current GL context.

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlShader.h"

namespace platform {

class BlobShadow;
class Camera;
class Mesh;
class ViewFrustum;

class GlWorldRenderer {
 public:
  // What one frame drew, for tests and the log.
  struct Stats {
    int renderers = 0;
    int drawCalls = 0;
    int particles = 0;
    int shadows = 0;
    int culled = 0;  // renderers and particle markers wholly outside the view, not drawn
    int patchesCulled = 0;  // patches of large meshes (the terrain) wholly outside the view
    int triangles = 0;  // sent to be drawn, shadows included
  };

  GlWorldRenderer() = default;
  ~GlWorldRenderer();
  GlWorldRenderer(const GlWorldRenderer&) = delete;
  GlWorldRenderer& operator=(const GlWorldRenderer&) = delete;

  bool Init();
  // The camera that shows: the active one with the highest depth, the main camera on a tie.
  static Camera* ViewCamera();
  // Draws the loaded scenes from `camera` into a viewport of `size` pixels.
  Stats Draw(const Camera& camera, glm::ivec2 size);

  // The view matrix of a camera: its right is the screen's right, its forward looks into the screen.
  static glm::mat4 ViewMatrix(const Camera& camera);

 private:
  // A part of a large mesh's triangles, together in its index buffer, with its bounding sphere.
  struct Patch {
    std::size_t firstIndex = 0;
    int indexCount = 0;
    glm::vec4 bounds{0.0F};
  };
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    std::vector<Patch> patches;  // empty for a mesh drawn whole
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    glm::vec4 bounds{0.0F};  // the mesh's bounding sphere: centre, radius
  };
  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
    float heightTint;
  };
  GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  void Release(GpuMesh& gpu);
  void PointInstances(std::size_t first);
  void AddShadows(const std::vector<const BlobShadow*>& shadows, const glm::vec3& eye, const ViewFrustum& frustum,
                  std::vector<Instance>& instances);
  void DrawShadows(std::size_t first, std::size_t count);
  // A single large mesh: only its patches in view, nearest first.
  int DrawPatches(const GpuMesh& gpu, const glm::mat4& model, const ViewFrustum& frustum, const glm::vec3& eye, Stats& stats);
  void DrawSky(const glm::mat4& inverseViewProjection, const glm::vec3& eye, const glm::vec4& background);

  GlShader meshShader_;
  GlShader skyShader_;
  unsigned instanceBuffer_ = 0;
  unsigned skyVao_ = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::shared_ptr<const Mesh> marker_;
  std::shared_ptr<const Mesh> disc_;
};

}  // namespace platform

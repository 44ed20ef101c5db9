#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

// Cameras between OnEnable and OnDisable, oldest first.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

bool Shown(const Camera& camera) {
  return camera.isActiveAndEnabled() && Engine::Current().Visits(camera, false);
}

bool Main(const Camera& camera) { return camera.gameObject().CompareTag("MainCamera"); }

// Whether `a` is the better view: the higher depth, then a main camera.
bool Better(const Camera& a, const Camera& b) {
  return a.depth > b.depth || (a.depth == b.depth && Main(a) && !Main(b));
}

Camera* WalkForMain() {
  Camera* found = nullptr;
  Object::VisitLoadedComponents(false, [&found](Component& component) {
    auto* camera = dynamic_cast<Camera*>(&component);
    if (camera == nullptr || !camera->isActiveAndEnabled() || !Main(*camera)) return false;
    found = camera;
    return true;
  });
  return found;
}

// Among equals the walk's order decides, so it is kept for those.
Camera* WalkForView() {
  Camera* best = nullptr;
  Object::VisitLoadedComponents(false, [&best](Component& component) {
    auto* camera = dynamic_cast<Camera*>(&component);
    if (camera == nullptr || !camera->isActiveAndEnabled()) return false;
    if (best == nullptr || Better(*camera, *best)) best = camera;
    return false;
  });
  return best;
}

}  // namespace

Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  Camera* found = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (!Shown(*camera) || !Main(*camera)) continue;
    if (found != nullptr) return WalkForMain();  // which comes first is the walk's to say
    found = camera;
  }
  return found != nullptr ? found : WalkForMain();
}

Camera* Camera::View() {
  Camera* best = nullptr;
  bool tied = false;
  for (Camera* camera : EnabledCameras()) {
    if (!Shown(*camera)) continue;
    if (best == nullptr || Better(*camera, *best)) {
      best = camera;
      tied = false;
    } else if (!Better(*best, *camera)) {
      tied = true;
    }
  }
  return best != nullptr && !tied ? best : WalkForView();
}

}  // namespace platform

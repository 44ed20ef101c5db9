#include "platform/render/Camera.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// Cameras between OnEnable and OnDisable, oldest first. Every camera the player could be shown is
// here: one built in a batch still open joins when the batch wakes it, as its OnEnable runs.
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

template <typename Owned, typename T>
std::ptrdiff_t PlaceIn(const std::vector<std::unique_ptr<Owned>>& list, const T* item) {
  const auto found = std::find_if(list.begin(), list.end(), [item](const auto& owned) { return owned.get() == item; });
  return found - list.begin();
}

// Load order, as a walk over the loaded components meets them: the open scene before the
// persistent one, then the object's place in its scene, then the component's on its object.
// Only ties need it, so the searches stay off the common path.
bool LoadedBefore(const Camera& a, const Camera& b) {
  const GameObject& objectA = a.gameObject();
  const GameObject& objectB = b.gameObject();
  const Scene& sceneA = objectA.scene();
  if (&sceneA != &objectB.scene()) return &sceneA == &Engine::Current().activeScene();
  if (&objectA != &objectB) return PlaceIn(sceneA.objects(), &objectA) < PlaceIn(sceneA.objects(), &objectB);
  return PlaceIn(objectA.components(), static_cast<const Component*>(&a)) <
         PlaceIn(objectA.components(), static_cast<const Component*>(&b));
}

}  // namespace

Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  Camera* found = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (!Shown(*camera) || !Main(*camera)) continue;
    if (found == nullptr || LoadedBefore(*camera, *found)) found = camera;
  }
  return found;
}

Camera* Camera::View() {
  Camera* best = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (!Shown(*camera)) continue;
    if (best == nullptr || Better(*camera, *best) || (!Better(*best, *camera) && LoadedBefore(*camera, *best))) {
      best = camera;
    }
  }
  return best;
}

}  // namespace platform

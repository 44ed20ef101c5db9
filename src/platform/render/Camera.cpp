#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {

Camera* Camera::main() {
  Camera* found = nullptr;
  Object::VisitLoadedComponents(false, [&found](Component& component) {
    auto* camera = dynamic_cast<Camera*>(&component);
    if (camera == nullptr || !camera->isActiveAndEnabled() || !camera->gameObject().CompareTag("MainCamera")) {
      return false;
    }
    found = camera;
    return true;
  });
  return found;
}

}  // namespace platform

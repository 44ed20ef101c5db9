#include "platform/kit/MinimapMarker.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/CharacterHealth.h"

namespace platform {

void MinimapMarker::LateUpdate() {
  // A body lying on the ground is no one to hunt or spare.
  if (!health_) health_ = GetComponent<CharacterHealth>();
  if (health_ && health_->dead()) return;
  if (Engine* engine = Engine::CurrentOrNull()) engine->hudOverlay().mapDots.push_back({transform().position(), color});
}

}  // namespace platform

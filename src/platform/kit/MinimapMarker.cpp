#include "platform/kit/MinimapMarker.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

void MinimapMarker::LateUpdate() {
  if (Engine* engine = Engine::CurrentOrNull()) engine->hudOverlay().mapDots.push_back({transform().position(), color});
}

}  // namespace platform

#pragma once
// Marks an object whose trigger colliders walkers go around as if they were
// solid (a bush to hide in). Solid colliders are obstacles without it.

#include "platform/core/Component.h"

namespace platform {

class NavMeshObstacle : public Component {};

}  // namespace platform

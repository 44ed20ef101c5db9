#include "shell/Test.h"

#include <string>

#include "platform/core/Debug.h"

namespace game {

// The engine has no skinned meshes, so the list below is empty.
void Test::Start() {
  platform::Debug::LogWarning("hello");
  const std::string blendShapes;
  platform::Debug::LogWarning(blendShapes);
}

}  // namespace game

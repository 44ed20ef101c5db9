#pragma once
// The game's doorway to scene loading, backed by the current engine. A load
// replaces every open scene but the persistent objects. A synchronous load
// takes effect after the current frame; an asynchronous one over later frames.
// An index or name that is not in the build list is logged and ignored.

#include <memory>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Scene;

class SceneManager {
 public:
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
};

}  // namespace platform

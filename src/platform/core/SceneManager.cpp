/*
 * Passes scene loading requests from game code to the current engine, which does the work. The
 * overloads taking a name first turn it into a build index through IndexOf, so both forms end in
 * the same engine request.
 */
#include "platform/core/SceneManager.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

// Logs the failure itself, so callers only test the sign: a negative result means the name was not
// found.
int IndexOf(std::string_view name) {
  const int index = Engine::Current().FindSceneIndex(name);
  if (index < 0) Debug::LogError("Scene \"" + std::string(name) + "\" couldn't be loaded: it is not in the build list");
  return index;
}

}  // namespace

void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex); }

void SceneManager::LoadScene(std::string_view name) {
  const int index = IndexOf(name);
  if (index >= 0) Engine::Current().RequestLoad(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::Current().RequestLoadAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = IndexOf(name);
  // An unknown name yields a null operation, so callers must check the pointer before waiting on
  // it.
  return index >= 0 ? Engine::Current().RequestLoadAsync(index) : nullptr;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Engine::Current().sceneCount(); }

}  // namespace platform

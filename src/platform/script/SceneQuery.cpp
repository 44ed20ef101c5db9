/*
 * Finds scene objects by path and presses their buttons. IsActive and Click both go through Find,
 * so an object that is already being destroyed counts as missing for them too.
 */
#include "platform/script/SceneQuery.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {
namespace {

// Always returns false, so a caller can fail in one return statement; a null `reason` just drops
// the text.
bool Fail(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

}  // namespace

GameObject* SceneQuery::Find(const Engine& engine, std::string_view path) {
  GameObject* object = engine.FindPath(path);
  return object != nullptr && !object->IsBeingDestroyed() ? object : nullptr;
}

bool SceneQuery::IsActive(const Engine& engine, std::string_view path) {
  const GameObject* object = Find(engine, path);
  return object != nullptr && object->activeInHierarchy();
}

bool SceneQuery::Click(const Engine& engine, std::string_view path, std::string* reason) {
  GameObject* object = Find(engine, path);
  if (object == nullptr) return Fail(reason, "no object at this path");
  if (!object->activeInHierarchy()) return Fail(reason, "the object is not active");
  auto* button = object->GetComponent<Button>();
  if (button == nullptr) return Fail(reason, "the object has no button");
  // The button itself has the last word, after the cheaper checks have ruled out clearer reasons.
  if (!button->Click()) return Fail(reason, "the button is not interactable");
  return true;
}

}  // namespace platform

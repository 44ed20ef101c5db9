/*
 * Owns the scene's objects in one flat list, roots and children alike; a root is one whose
 * transform has no parent. Adopt takes ownership, and the two release methods give it back to the
 * caller.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->transform().parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

GameObject* Scene::FindPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // For "a/b/c" this is "a", and "b/c" is left for Find; without a slash it is the whole path.
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& object : objects_) {
    if (object->transform().parent() != nullptr || object->name() != rootName) continue;
    if (slash == std::string_view::npos) return object.get();
    // Roots may share a name, so when this one lacks the rest of the path the search goes on to
    // the next.
    if (GameObject* found = object->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  objects_.push_back(std::move(object));
  return *objects_.back();
}

std::vector<std::unique_ptr<GameObject>> Scene::ReleaseMarked() {
  // Unmarked objects move to the front, and both groups keep their order.
  const auto kept = std::stable_partition(objects_.begin(), objects_.end(),
                                          [](const auto& held) { return held->releaseRank_ == 0; });
  std::vector<std::unique_ptr<GameObject>> released(std::make_move_iterator(kept), std::make_move_iterator(objects_.end()));
  // Drops the emptied pointers left after the move.
  objects_.erase(kept, objects_.end());
  return released;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&object](const auto& held) { return held.get() == &object; });
  // An object this scene doesn't hold gives null and changes nothing.
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*it);
  objects_.erase(it);
  return released;
}

}  // namespace platform

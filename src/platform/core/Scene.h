#pragma once
// A loaded scene: it owns its objects, kept in creation order. The engine
// holds the open scene and a scene of the objects that persist across loads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // Root objects in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  // An object by its path from the scene root ("Canvas/PrivacyPanel/Accept").
  GameObject* FindPath(std::string_view path) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;

  GameObject& Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  // Takes out every object with a release rank, in one pass.
  std::vector<std::unique_ptr<GameObject>> ReleaseMarked();

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform

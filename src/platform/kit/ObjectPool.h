#pragma once
// The kit's object pool: a parent object holding inactive pooled objects
// (impact decals and such). Take reactivates one (or builds one from the
// prefab), Release moves it back under the pool and deactivates it.

#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

class GameObject;

class ObjectPool : public Component {
 public:
  std::string prefab;  // what Take builds when the pool is empty

  static ObjectPool* instance();

  GameObject* Take(const glm::vec3& position, const glm::quat& rotation, GameObject* parent = nullptr);
  void Release(GameObject& object);
  int pooledCount() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace platform

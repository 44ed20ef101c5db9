/*
 * Keeps builders in a map by name; a pointer from Find survives other registrations, but not
 * Clear.
 */
#include "platform/core/PrefabLibrary.h"

#include <utility>

namespace platform {

void PrefabLibrary::Register(std::string name, Builder builder) { prefabs_[std::move(name)] = std::move(builder); }

const PrefabLibrary::Builder* PrefabLibrary::Find(std::string_view name) const {
  auto it = prefabs_.find(name);
  return it != prefabs_.end() ? &it->second : nullptr;
}

}  // namespace platform

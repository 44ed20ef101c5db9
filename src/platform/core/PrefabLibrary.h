#pragma once
// Object templates by name. A prefab's builder fills a freshly created root
// object (components, children); Instantiate wakes the copy when it is built.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class PrefabLibrary {
 public:
  using Builder = std::function<void(GameObject& root)>;

  void Register(std::string name, Builder builder);  // replaces a prefab of that name
  const Builder* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Clear() { prefabs_.clear(); }

 private:
  std::map<std::string, Builder, std::less<>> prefabs_;
};

}  // namespace platform

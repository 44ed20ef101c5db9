#pragma once
// What the script console and the autoplay bot ask of the open scenes: find an
// object by path, and click a button the way a player would.

#include <string>
#include <string_view>

namespace platform {

class Engine;
class GameObject;

class SceneQuery {
 public:
  static GameObject* Find(const Engine& engine, std::string_view path);
  // True when the object exists and is active in the hierarchy.
  static bool IsActive(const Engine& engine, std::string_view path);
  // Clicks the button at `path`; false with the reason when it cannot be clicked.
  static bool Click(const Engine& engine, std::string_view path, std::string* reason = nullptr);
};

}  // namespace platform

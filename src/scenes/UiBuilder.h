#pragma once
// Small helpers the scene builders use to lay out UI: a full-window canvas,
// panels, texts and buttons placed by anchors so they follow the window size.

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "scenes/UiTheme.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace scenes {

class UiBuilder {
 public:
  // Where an element sits in its parent: anchors (0..1), offset and size in pixels.
  struct Place {
    glm::vec2 anchorMin{0.5F, 0.5F};
    glm::vec2 anchorMax{0.5F, 0.5F};
    glm::vec2 position{0.0F, 0.0F};
    glm::vec2 size{0.0F, 0.0F};
  };
  static Place Fill() { return {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 0.0F}, {0.0F, 0.0F}}; }
  static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, position, size}; }

  static platform::GameObject& Canvas(std::string name, int sortingOrder = 0);
  static platform::Image& Panel(platform::GameObject& parent, std::string name, const Place& place,
                                const glm::vec4& color);
  // A panel in the look the theme gives its role.
  static platform::Image& Panel(platform::GameObject& parent, std::string name, const Place& place, UiTheme::Role role);
  // One of the game's drawn icons (SpriteArt's names), tinted; it takes no clicks.
  static platform::Image& Icon(platform::GameObject& parent, std::string name, const Place& place, const char* art,
                               const glm::vec4& color);
  static platform::Text& Label(platform::GameObject& parent, std::string name, const Place& place,
                               std::string_view text, int fontSize);
  static platform::Button& Button(platform::GameObject& parent, std::string name, const Place& place,
                                  std::string_view label, std::function<void()> onClick);

 private:
  static platform::GameObject& Element(platform::GameObject* parent, std::string name, const Place& place);
};

}  // namespace scenes

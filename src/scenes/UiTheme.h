#pragma once
// The one look every screen shares: for each role a panel or button plays,
// its fill, corner radius and border, and how buttons answer the pointer.
// Screens ask for a role instead of picking colours, so changing the look
// of the game is changing this table.

#include <glm/vec4.hpp>

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace scenes {

class UiTheme {
 public:
  enum class Role {
    Screen,    // a full-window page (shop, level select)
    Backdrop,  // a full-window page over the world (the main menu): dims it so the menu reads
    Shade,   // dims what is behind a popup
    Box,     // a popup's or dialog's opaque box
    Badge,   // a small dark plate behind a value or an icon
    Button,
    Track,   // the empty part of a bar
    Lock,    // covers a locked choice
  };
  struct Look {
    glm::vec4 fill;
    float cornerRadius;
    float borderWidth;
    glm::vec4 borderColor;
  };

  UiTheme() = delete;

  static const Look& For(Role role);
  // The role's fill and outline on an image; a button also gets the theme's state tints.
  static void Apply(Role role, platform::Image& image);
  static void Apply(platform::Button& button);

  // Colours icons and highlights share.
  static constexpr glm::vec4 kGold{1.0F, 0.82F, 0.2F, 1.0F};
  static constexpr glm::vec4 kUnlit{0.3F, 0.3F, 0.32F, 0.9F};
  static constexpr glm::vec4 kIcon{0.95F, 0.95F, 0.9F, 1.0F};
  static constexpr glm::vec4 kCashGreen{0.45F, 0.85F, 0.4F, 1.0F};
};

}  // namespace scenes

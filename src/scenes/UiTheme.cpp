/*
 * Holds the table of looks and copies from it onto images and buttons. A role's number is its
 * index in the table, so the enum and the table must change together.
 */
#include "scenes/UiTheme.h"

#include <array>
#include <cstddef>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace scenes {
namespace {

constexpr glm::vec4 kNoBorder{0.0F};
constexpr glm::vec4 kAmber{0.95F, 0.68F, 0.3F, 1.0F};

// In Role order.
constexpr std::array kLooks{
    UiTheme::Look{{0.06F, 0.1F, 0.08F, 1.0F}, 0.0F, 0.0F, kNoBorder},                           // Screen
    UiTheme::Look{{0.02F, 0.05F, 0.03F, 0.45F}, 0.0F, 0.0F, kNoBorder},                         // Backdrop
    UiTheme::Look{{0.0F, 0.0F, 0.0F, 0.75F}, 0.0F, 0.0F, kNoBorder},                            // Shade
    UiTheme::Look{{0.11F, 0.14F, 0.12F, 1.0F}, 20.0F, 3.0F, kAmber},                            // Box
    UiTheme::Look{{0.0F, 0.0F, 0.0F, 0.5F}, 12.0F, 1.5F, {1.0F, 1.0F, 1.0F, 0.18F}},           // Badge
    UiTheme::Look{{0.85F, 0.45F, 0.1F, 1.0F}, 14.0F, 2.0F, {1.0F, 0.85F, 0.6F, 0.85F}},        // Button
    UiTheme::Look{{0.12F, 0.12F, 0.12F, 0.85F}, 6.0F, 1.0F, {0.0F, 0.0F, 0.0F, 0.9F}},         // Track
    UiTheme::Look{{0.0F, 0.0F, 0.0F, 0.68F}, 14.0F, 0.0F, kNoBorder},                          // Lock
};

}  // namespace

// Role::Box has the value 3 and so reads the fourth entry. A role added without a table entry
// makes `at` throw instead of reading past the end.
const UiTheme::Look& UiTheme::For(Role role) { return kLooks.at(static_cast<std::size_t>(role)); }

// Replaces both the colour and the whole outline, so a caller wanting its own colour must set it
// afterwards.
void UiTheme::Apply(Role role, platform::Image& image) {
  const Look& look = For(role);
  image.color = look.fill;
  image.outline = {look.cornerRadius, look.borderWidth, look.borderColor};
}

// Sets just the highlighted and pressed tints; the button's other settings stay as they were.
void UiTheme::Apply(platform::Button& button) {
  // Clearly lighter under the pointer and darker while held, even on a bright fill.
  button.tints.highlighted = {1.15F, 1.45F, 2.2F, 1.0F};
  button.tints.pressed = {0.62F, 0.62F, 0.62F, 1.0F};
}

}  // namespace scenes

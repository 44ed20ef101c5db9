/*
 * Polls the gun entries every frame but repaints only when the shown one changes. Start has to
 * read the plain colours first, since Update paints them back on the buttons that are not
 * selected.
 */
#include "hunting/SelectedGunMarker.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void SelectedGunMarker::Start() {
  // Every button starts in the shop's own look; the shown one is told apart from it.
  for (const Gun& gun : guns) {
    if (gun.button) buttonColor_ = gun.button->color;
    if (gun.buttonText) textColor_ = gun.buttonText->color;
    if (gun.button) break;
  }
}

void SelectedGunMarker::Update() {
  int shown = -1;
  // The first active entry wins. If none is active the result is -1, which gives every button its
  // plain look and leaves the prompt as it was.
  for (std::size_t i = 0; i < guns.size() && shown < 0; ++i) {
    if (guns[i].entry && guns[i].entry->activeSelf()) shown = static_cast<int>(i);
  }
  // shown_ starts at -2, which the search never yields, so the first update always paints.
  if (shown == shown_) return;
  shown_ = shown;
  for (std::size_t i = 0; i < guns.size(); ++i) {
    const bool selected = static_cast<int>(i) == shown;
    if (guns[i].button) guns[i].button->color = selected ? selectedColor : buttonColor_;
    if (guns[i].buttonText) guns[i].buttonText->color = selected ? selectedTextColor : textColor_;
  }
  if (shown >= 0 && buyPrompt) {
    const Gun& gun = guns[static_cast<std::size_t>(shown)];
    buyPrompt->text = BuyPromptText(gun.name, gun.price);
  }
}

std::string SelectedGunMarker::BuyPromptText(const std::string& name, int price) {
  return "Buy the " + name + " for " + std::to_string(price) + " cash?";
}

}  // namespace game

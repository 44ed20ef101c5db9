/*
 * Keeps the slots in step with the static feed of `MoreGame` by comparing snapshots. `Update`
 * takes one each frame and calls `Fill` when it differs from the one last shown; `Fill` stores the
 * new snapshot, sets up each slot and then centres the row. Links decide which slots are shown,
 * and pictures only how they look.
 */
#include "shell/MoreGamesScreen.h"

#include <memory>

#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/MoreGame.h"

namespace game {
namespace {

const glm::vec4 kWaiting{0.3F, 0.3F, 0.3F, 1.0F};
const glm::vec4 kShown{1.0F, 1.0F, 1.0F, 1.0F};

}  // namespace

void MoreGamesScreen::OnEnable() { Fill(); }

void MoreGamesScreen::Update() {
  if (FeedNow() != filled_) Fill();
}

MoreGamesScreen::Filled MoreGamesScreen::FeedNow() {
  Filled now{MoreGame::MoreGameLinks, {}};
  // Pictures are compared by address alone; the stored pointers are never dereferenced.
  for (const auto& picture : MoreGame::moreGameImage) now.pictures.push_back(picture.get());
  return now;
}

void MoreGamesScreen::Fill() {
  // Without this record `Update` would see a difference and refill on every frame.
  filled_ = FeedNow();
  const auto& links = MoreGame::MoreGameLinks;
  const auto& images = MoreGame::moreGameImage;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    platform::GameObject* slot = slots[i].get();
    if (slot == nullptr) continue;
    const bool hasGame = i < links.size() && MoreGame::IsWebAddress(links[i]);
    slot->SetActive(hasGame);
    if (!hasGame) continue;
    const bool pictured = i < images.size() && images[i] != nullptr;
    auto* image = slot->GetComponent<platform::Image>();
    if (image == nullptr) continue;
    // A slot still waiting keeps the sprite it has and is coloured dark grey.
    image->color = pictured ? kShown : kWaiting;
    if (pictured) {
      image->sprite = std::make_shared<platform::Sprite>("moregame_" + std::to_string(i), images[i]->width,
                                                         images[i]->height, images[i]->rgba);
    }
  }
  // Has to follow the loop, because it counts the slots that are active by then.
  CentreShown();
}

void MoreGamesScreen::CentreShown() const {
  if (slotSpacing <= 0.0F) return;
  std::vector<platform::RectTransform*> shown;
  for (const auto& slot : slots) {
    // A slot without a `RectTransform` is added as null and keeps its place, leaving a gap in the
    // row.
    if (slot && slot->activeSelf()) shown.push_back(slot->GetComponent<platform::RectTransform>());
  }
  // The unsigned `size() - 1` below would wrap round for an empty row.
  if (shown.empty()) return;
  // With a spacing of 160, three shown slots land at -160, 0 and 160, and two at -80 and 80.
  const float first = -0.5F * slotSpacing * static_cast<float>(shown.size() - 1);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != nullptr) shown[i]->anchoredPosition.x = first + slotSpacing * static_cast<float>(i);
  }
}

void MoreGamesScreen::OpenGame(std::size_t index) {
  const auto& links = MoreGame::MoreGameLinks;
  if (index >= links.size() || !MoreGame::IsWebAddress(links[index])) return;
  platform::Application::OpenURL(links[index]);
}

}  // namespace game

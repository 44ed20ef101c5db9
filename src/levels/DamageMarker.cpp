/*
 * Watches the player's damage counter and, when a hurt with an attacker is counted, starts a
 * countdown that keeps the bar visible. While it runs, the bar is placed anew each frame from the
 * attacker's last position and the player's current axes.
 */
#include "levels/DamageMarker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/kit/PlayerController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

DamageMarker::Placement DamageMarker::PlaceFor(float side, float ahead) {
  const float reach = std::max(std::abs(side), std::abs(ahead));
  // An attacker at the player's own position gives no direction and would divide by almost zero,
  // so the default top centre is used.
  if (reach < 1e-4F) return {};
  // Out from the centre along the direction until the screen's edge.
  const glm::vec2 anchor{0.5F + 0.5F * side / reach, 0.5F + 0.5F * ahead / reach};
  return {glm::clamp(anchor, glm::vec2(0.0F), glm::vec2(1.0F)), std::abs(ahead) >= std::abs(side)};
}

void DamageMarker::Update() {
  if (!player) player = platform::Object::FindObjectOfType<platform::PlayerController>();
  if (!player) return;
  // The first count seen is only adopted, so damage taken before this marker started watching
  // shows no bar.
  if (seenDamages_ < 0) seenDamages_ = player->damageCount();
  if (player->damageCount() != seenDamages_) {
    seenDamages_ = player->damageCount();
    if (player->lastDamageHadAttacker()) shownFor_ = kShowSeconds;
  }
  shownFor_ = std::max(shownFor_ - platform::Time::unscaledDeltaTime(), 0.0F);
  if (showing()) {
    Show();
  } else {
    Hide();
  }
}

void DamageMarker::Show() {
  const platform::Transform& body = player->transform();
  const glm::vec3 offset = player->lastAttackerPosition() - body.position();
  const Placement place = PlaceFor(glm::dot(offset, body.right()), glm::dot(offset, body.forward()));
  if (auto* rect = GetComponent<platform::RectTransform>()) {
    rect->anchorMin = rect->anchorMax = place.anchor;
    rect->pivot = place.anchor;  // the bar's outer side lies on the edge
    rect->anchoredPosition = {0.0F, 0.0F};
    rect->sizeDelta = place.alongTopOrBottom ? glm::vec2(kLength, kThickness) : glm::vec2(kThickness, kLength);
  }
  if (auto* image = GetComponent<platform::Image>()) {
    image->SetEnabled(true);
    // Full strength until the last half second, then a linear fade: 0.25 seconds left gives 0.45.
    image->color.a = 0.9F * std::min(shownFor_ / 0.5F, 1.0F);
  }
}

void DamageMarker::Hide() {
  if (auto* image = GetComponent<platform::Image>()) image->SetEnabled(false);
}

}  // namespace game

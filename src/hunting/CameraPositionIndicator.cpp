/*
 * Turns the marker's trigger contacts into one yes-or-no state, shown by both the particle colour
 * and the place button. Enter and exit events count only when the other object's name equals
 * kTerrainName.
 */
#include "hunting/CameraPositionIndicator.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

constexpr glm::vec4 kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr glm::vec4 kGreen{0.0F, 1.0F, 0.0F, 1.0F};

}  // namespace

void CameraPositionIndicator::Awake() { particleSyatem = GetComponent<platform::ParticleSystem>(); }

// A hidden marker counts as off the terrain, so the button stays unusable until a new enter event.
void CameraPositionIndicator::OnDisable() { Show(false); }

void CameraPositionIndicator::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().name() == kTerrainName) Show(true);
}

void CameraPositionIndicator::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().name() == kTerrainName) Show(false);
}

void CameraPositionIndicator::Show(bool onTerrain) {
  if (particleSyatem) particleSyatem->startColor = onTerrain ? kGreen : kRed;
  if (placeCamera) placeCamera->interactable = onTerrain;
}

}  // namespace game

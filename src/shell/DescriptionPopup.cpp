/*
 * Draws one entry of a list of texts at random on each activation and writes it into the body
 * text; with the option off or the list empty, the text already there stays.
 */
#include "shell/DescriptionPopup.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

void DescriptionPopup::OnEnable() {
  if (!showRandomDescriptions) return;
  if (descritions.empty()) {
    platform::Debug::LogWarning(gameObject().name() + ": no body texts to choose from; the scene's text stays");
    return;
  }
  // The draw indexes the list unchecked, so it has to stay below the size passed as its bound.
  const int index = platform::Random::Range(0, static_cast<int>(descritions.size()));
  if (descriptionText) descriptionText->text = descritions[static_cast<std::size_t>(index)];
}

void DescriptionPopup::Hide() { gameObject().SetActive(false); }

}  // namespace game

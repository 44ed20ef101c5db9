/*
 * Passes the occasion on only if a prompt object is currently registered.
 */
#include "shell/RateUsOccasion.h"

#include "shell/RateUS_Popup.h"

namespace game {

void RateUsOccasion::Start() {
  if (RateUS_Popup::instance != nullptr) RateUS_Popup::instance->CheckRateUS();
}

}  // namespace game

/*
 * Keeps an image's fill within 0..1, turning NaN and infinities into 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0F, 1.0F) : 0.0F;
}

}  // namespace platform

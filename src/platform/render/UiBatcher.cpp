#include "platform/render/UiBatcher.h"

#include <algorithm>

namespace platform {

void UiBatcher::Clear() { batches_.clear(); }

std::size_t UiBatcher::Place(const Kind& kind, const UiRect& area) {
  // Walked back from the last batch: the quad may go as far back as the first batch it overlaps.
  std::size_t target = batches_.size();
  for (std::size_t i = batches_.size(); i-- > 0;) {
    if (batches_[i].kind == kind) target = i;
    if (Covers(batches_[i], area)) break;
  }
  if (target == batches_.size()) batches_.push_back({kind, {}});
  batches_[target].areas.push_back(area);
  return target;
}

bool UiBatcher::Covers(const Batch& batch, const UiRect& area) {
  return std::any_of(batch.areas.begin(), batch.areas.end(), [&area](const UiRect& taken) { return taken.Overlaps(area); });
}

}  // namespace platform

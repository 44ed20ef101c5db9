#pragma once
// Sorts the UI's quads into as few draw calls as painting in order allows. A
// quad drawn with a given shader and texture joins the latest earlier batch of
// the same kind that no batch between covers any part of it: what it overlaps
// is still painted before it, so blending looks as it would drawn one by one.
// Knows nothing of GL: it hands back the batch each quad goes to.

#include <cstddef>
#include <vector>

#include "platform/ui/UiLayout.h"

namespace platform {

class UiBatcher {
 public:
  // One draw call's shader (a caller's number) and texture (0 for none).
  struct Kind {
    int shader = 0;
    unsigned texture = 0;
    bool operator==(const Kind&) const = default;
  };

  void Clear();
  // The batch a quad covering `area` is drawn in; a new one at the end when no earlier one may take it.
  std::size_t Place(const Kind& kind, const UiRect& area);
  std::size_t size() const { return batches_.size(); }
  const Kind& kind(std::size_t batch) const { return batches_[batch].kind; }

 private:
  struct Batch {
    Kind kind;
    std::vector<UiRect> areas;
  };
  static bool Covers(const Batch& batch, const UiRect& area);

  std::vector<Batch> batches_;
};

}  // namespace platform

#pragma once
// The root of a UI tree. Canvases are drawn in sortingOrder, lowest first.

#include "platform/core/Behaviour.h"

namespace platform {

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
};

}  // namespace platform

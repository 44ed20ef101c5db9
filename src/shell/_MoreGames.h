#pragma once
// The more-games popup: its confirm button opens the developer's store page,
// its close button hides it.

#include "shell/DescriptionPopup.h"

namespace game {

class _MoreGames : public DescriptionPopup {
 public:
  // Button bindings.
  void btnYes();
  void btnNo();
};

}  // namespace game

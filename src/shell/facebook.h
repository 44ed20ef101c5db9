#pragma once
// The social popup: its confirm buttons open the social page in a browser,
// its close button hides it.

#include <string_view>

#include "shell/DescriptionPopup.h"

namespace game {

class facebook : public DescriptionPopup {
 public:
  // Button bindings.
  void btnYes();
  void FacebookClick();
  void btnNo();

  // This popup never asks the device; FacebookPage does.
  bool checkPackageAppIsPresent(std::string_view package) const;
};

}  // namespace game

#pragma once
// The privacy-policy popup: yes opens the policy document, no hides the popup.

#include "shell/DescriptionPopup.h"

namespace game {

class PrivacyPolicy : public DescriptionPopup {
 public:
  // Button bindings.
  void btnYes();
  void btnNo();
};

}  // namespace game

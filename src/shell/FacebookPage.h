#pragma once
// The button that opens the developer's social page: in the social network's
// own app when the device has it installed, otherwise in a browser.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace game {

class FacebookPage : public platform::Behaviour {
 public:
  // Bound to the button.
  void ButtonClick();

  // Whether the device has the app with this package identifier.
  static bool checkPackageAppIsPresent(std::string_view package);
};

}  // namespace game

#pragma once
// The shape four small popups share: alternative body texts, and when asked a
// random one of them is put in the body text each time the popup opens.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class DescriptionPopup : public platform::Behaviour {
 public:
  std::vector<std::string> descritions;
  bool showRandomDescriptions = false;
  platform::Ref<platform::Text> descriptionText;

  void OnEnable() override;

 protected:
  void Hide();
};

}  // namespace game

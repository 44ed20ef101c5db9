#pragma once
// The gun shop's note of which gun is shown: the shown gun's button stands
// out from the others, and the buy prompt names that gun and its price.
// Follows whichever entry is shown, however it came to be shown.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class SelectedGunMarker : public platform::Behaviour {
 public:
  struct Gun {
    platform::Ref<platform::GameObject> entry;
    platform::Ref<platform::Image> button;
    platform::Ref<platform::Text> buttonText;
    std::string name;
    int price = 0;
  };
  std::vector<Gun> guns;
  platform::Ref<platform::Text> buyPrompt;
  glm::vec4 selectedColor{1.0F};
  glm::vec4 selectedTextColor{0.0F, 0.0F, 0.0F, 1.0F};

  void Start() override;
  void Update() override;

  // The prompt's words for a gun.
  static std::string BuyPromptText(const std::string& name, int price);

 private:
  glm::vec4 buttonColor_{1.0F};
  glm::vec4 textColor_{1.0F};
  int shown_ = -2;
};

}  // namespace game

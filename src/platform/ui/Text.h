#pragma once
// A line or block of text in the UI.

#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class Text : public Behaviour {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  int fontSize = 24;
  glm::vec4 color{1.0F, 1.0F, 1.0F, 1.0F};
  Alignment alignment = Alignment::Center;
};

}  // namespace platform

#pragma once
// Named integer and float parameters that drive a character's animation set
// (the renderer reads them; "AnimState" is the main one).

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
 public:
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;  // 0 when never set

 private:
  std::map<std::string, int, std::less<>> integers_;
};

}  // namespace platform

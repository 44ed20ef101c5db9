#pragma once
// Named integer and float parameters that drive a character's animation set
// (the renderer reads them; "AnimState" is the main one).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
 public:
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;  // 0 when never set
  // Goes up with every SetInteger: the same number as at the last look means
  // every parameter still reads as it did then.
  std::uint32_t revision() const { return revision_; }

 private:
  std::map<std::string, int, std::less<>> integers_;
  std::uint32_t revision_ = 0;
};

}  // namespace platform

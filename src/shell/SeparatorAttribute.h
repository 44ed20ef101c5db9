#pragma once
// An editor annotation with a title; nothing reads it at run time.

#include <string>
#include <utility>

namespace game {

struct SeparatorAttribute {
  SeparatorAttribute() = default;
  explicit SeparatorAttribute(std::string separatorTitle) : title(std::move(separatorTitle)) {}
  std::string title;
};

}  // namespace game

#pragma once
// Numbers read from text (settings, script words, ad settings) the same way on
// every standard library: doubles go through fast_float, not std::from_chars,
// which some libraries lack for floating point.

#include <optional>
#include <string_view>

namespace platform {

class NumberText {
 public:
  NumberText() = delete;

  // The double the whole of `text` spells ("2.5", "-1e3", ".5", "inf", "nan";
  // no leading '+' and no spaces); nothing when any of it is not part of the
  // number or the value lies outside the doubles ("1e999", "1e-999").
  static std::optional<double> ToDouble(std::string_view text);
  // The same for a float; outside the floats is nothing too.
  static std::optional<float> ToFloat(std::string_view text);
};

}  // namespace platform

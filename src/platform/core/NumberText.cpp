/*
 * Parses a whole text as a double or float through one template, then turns away results that
 * overflowed to infinity or underflowed to zero.
 */
#include "platform/core/NumberText.h"

#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>

namespace platform {
namespace {

bool SpellsInfinity(std::string_view text) { return text.find_first_of("iI") != std::string_view::npos; }

// A mantissa with a digit other than zero that still read as zero fell below the doubles.
bool SpellsNonZero(std::string_view text) {
  // The exponent is cut off so that its digits don't count: "0e5" is a true zero, while "1e-999"
  // has a 1 in its mantissa and is refused.
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  return mantissa.find_first_of("123456789") != std::string_view::npos;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [used, error] = fast_float::from_chars(text.data(), end, value);
  if (error != std::errc{} || used != end) return std::nullopt;
  // An infinity is kept only if spelled with an i, as in "inf"; "1e999" has none.
  if (std::isinf(value) && !SpellsInfinity(text)) return std::nullopt;
  if (value == 0 && SpellsNonZero(text)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> NumberText::ToDouble(std::string_view text) { return Parse<double>(text); }
std::optional<float> NumberText::ToFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace platform

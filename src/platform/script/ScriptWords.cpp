/*
 * Turns one line of script text into words, and words into numbers. Split makes a single pass with
 * one index, choosing at the start of each word between a plain run and a quoted one. The parse
 * functions write to an out parameter, and their bool tells whether the whole word was a usable
 * number.
 */
#include "platform/script/ScriptWords.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/NumberText.h"

namespace platform {

bool ScriptWords::Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] != '"') {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
      // A quote counts only at the start of a word, so ab"c stays one plain word with its quote.
      words.push_back(std::move(word));
      continue;
    }
    ++i;
    bool closed = false;
    while (i < line.size()) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      // Any other backslash is kept as typed: "a\n" gives a, backslash, n.
      if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
        word += line[i++];
        continue;
      }
      word += c;
    }
    if (!closed) {
      error = "a quoted word has no closing quote";
      return false;
    }
    // Pushed even when empty, so "" passes an empty argument.
    words.push_back(std::move(word));
  }
  return true;
}

namespace {

bool ParseWhole(std::string_view word, int& value) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // Reaching the end matters: 12x parses as 12 but stops at x, so the result is false although
  // value already holds 12.
  return result.ec == std::errc() && result.ptr == end;
}

template <typename Real>
bool ParseReal(const std::optional<Real>& parsed, Real& value) {
  // Infinity and NaN are refused before value is touched.
  if (!parsed || !std::isfinite(*parsed)) return false;
  value = *parsed;
  return true;
}

}  // namespace

bool ScriptWords::ParseInt(std::string_view word, int& value) { return ParseWhole(word, value); }

bool ScriptWords::ParseNumber(std::string_view word, double& value) { return ParseReal(NumberText::ToDouble(word), value); }

bool ScriptWords::ParseNumber(std::string_view word, float& value) { return ParseReal(NumberText::ToFloat(word), value); }

bool ScriptWords::Usage(std::string& reason, std::string_view usage) {
  reason = "usage: " + std::string(usage);
  return false;
}

}  // namespace platform

#pragma once
// Splits a script line into words: separated by spaces, a word holding spaces
// written in double quotes (\" and \\ inside quotes stand for " and \).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ScriptWords {
 public:
  // False (with `error` set) for an unterminated quote.
  static bool Split(std::string_view line, std::vector<std::string>& words, std::string& error);
};

}  // namespace platform

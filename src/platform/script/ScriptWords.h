#pragma once
// Splits a script line into words: separated by spaces, a word holding spaces
// written in double quotes (\" and \\ inside quotes stand for " and \).
// Also reads numbers from words, and words a command's usage failure, the same
// way for every command set.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ScriptWords {
 public:
  // False (with `error` set) for an unterminated quote.
  static bool Split(std::string_view line, std::vector<std::string>& words, std::string& error);

  // The whole word as a number; false for anything else (a finite number only).
  static bool ParseInt(std::string_view word, int& value);
  static bool ParseNumber(std::string_view word, double& value);
  static bool ParseNumber(std::string_view word, float& value);

  // Sets `reason` to "usage: USAGE" and returns false, for a command's early return.
  static bool Usage(std::string& reason, std::string_view usage);
};

}  // namespace platform

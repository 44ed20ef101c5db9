#pragma once
// The ad layer's log facade: each call writes one line to the engine's debug
// log, whatever the build or settings. Safe to call from any thread.

#include <string_view>

namespace game {

class Logging {
 public:
  // Writes the text as one line.
  static void Log(std::string_view message);
  // Keeps string literals off the bool overload; nullptr writes an empty line.
  static void Log(const char* message);

  // Writes a number or flag as its text: "42", "0.5", "true" / "false".
  static void Log(int value);
  static void Log(double value);
  static void Log(bool value);
};

}  // namespace game

#pragma once
// A set of script commands that a runner adds to the console, for what only
// that runner has (the desktop window, say). Asked before the console's own.

#include <string>
#include <vector>

namespace platform {

class ScriptCommands {
 public:
  using Words = std::vector<std::string>;

  virtual ~ScriptCommands() = default;
  // True for the lines this set runs.
  virtual bool Handles(const Words& words) const = 0;
  // Runs one; false with `reason` set when it fails.
  virtual bool Run(const Words& words, std::string& reason) = 0;
};

}  // namespace platform

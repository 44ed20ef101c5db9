#include "app/DesktopScriptCommands.h"

#include <glm/vec2.hpp>

#include "platform/input/SdlEventInjector.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/script/ScriptWords.h"

namespace app {
namespace {

using platform::ScriptWords;

// Sizes a script may ask for; a typo should not ask X for a window of a million pixels.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

bool ParseFraction(const std::string& word, float& value) {
  return ScriptWords::ParseNumber(word, value) && value >= 0.0F && value <= 1.0F;
}

bool ParseSize(const std::string& width, const std::string& height, glm::ivec2& size) {
  return ScriptWords::ParseInt(width, size.x) && ScriptWords::ParseInt(height, size.y) && size.x >= kSmallestSide &&
         size.y >= kSmallestSide && size.x <= kLargestSide && size.y <= kLargestSide;
}

}  // namespace

std::vector<platform::ScriptCommand> DesktopScriptCommands::Commands() {
  using Self = DesktopScriptCommands;
  std::vector<platform::ScriptCommand> rows = {
      Row("window size", "window size W H", &Self::Size),
      Row("window focus lost|gained", "window focus lost|gained", &Self::Focus),
      Row("pointer click", "pointer click X Y", &Self::Click),
      Row("expect window size", "expect window size W H", &Self::ExpectSize),
  };
  // Without a window each of them says why instead of doing nothing.
  for (platform::ScriptCommand& row : rows) {
    row.handler = [this, handler = std::move(row.handler)](const Words& words, std::string& reason) {
      if (window_ != nullptr) return handler(words, reason);
      reason = "needs the window; this run is headless";
      return false;
    };
  }
  return rows;
}

bool DesktopScriptCommands::Size(const Words& words, std::string& reason) {
  glm::ivec2 size;
  if (words.size() != 4) return false;
  if (!ParseSize(words[2], words[3], size)) return ScriptWords::Usage(reason, "window size W H (64 to 8192)");
  window_->SetSize(size);
  return true;
}

bool DesktopScriptCommands::Focus(const Words& words, std::string& /*reason*/) {
  if (words.size() != 3) return false;
  platform::SdlEventInjector::Focus(window_->id(), words[2] == "gained");
  return true;
}

bool DesktopScriptCommands::Click(const Words& words, std::string& reason) {
  glm::vec2 at;
  if (words.size() != 4 || !ParseFraction(words[2], at.x) || !ParseFraction(words[3], at.y)) {
    return ScriptWords::Usage(reason, "pointer click X Y (fractions of the window, 0 to 1)");
  }
  const glm::ivec2 point(glm::vec2(window_->size()) * at);
  platform::SdlEventInjector::Click(window_->id(), point);
  return true;
}

bool DesktopScriptCommands::ExpectSize(const Words& words, std::string& reason) {
  glm::ivec2 expected;
  if (words.size() != 5 || !ParseSize(words[3], words[4], expected)) return false;
  const glm::ivec2 size = window_->size();
  if (size == expected) return true;
  reason = "the window is " + std::to_string(size.x) + "x" + std::to_string(size.y);
  return false;
}

}  // namespace app

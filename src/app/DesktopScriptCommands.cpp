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

bool DesktopScriptCommands::Handles(const Words& words) const {
  if (words.empty()) return false;
  if (words[0] == "window" || words[0] == "pointer") return true;
  return words.size() >= 2 && words[0] == "expect" && words[1] == "window";
}

bool DesktopScriptCommands::Run(const Words& words, std::string& reason) {
  if (window_ == nullptr) {
    reason = "needs the window; this run is headless";
    return false;
  }
  if (words[0] == "window") return Window(words, reason);
  if (words[0] == "pointer") return Pointer(words, reason);
  return ExpectSize(words, reason);
}

bool DesktopScriptCommands::Window(const Words& words, std::string& reason) {
  platform::GlWindow& window = *window_;
  if (words.size() == 4 && words[1] == "size") {
    glm::ivec2 size;
    if (!ParseSize(words[2], words[3], size)) return ScriptWords::Usage(reason, "window size W H (64 to 8192)");
    window.SetSize(size);
    return true;
  }
  if (words.size() == 3 && words[1] == "focus" && (words[2] == "lost" || words[2] == "gained")) {
    platform::SdlEventInjector::Focus(window.id(), words[2] == "gained");
    return true;
  }
  return ScriptWords::Usage(reason, "window size W H | window focus lost|gained");
}

bool DesktopScriptCommands::Pointer(const Words& words, std::string& reason) {
  glm::vec2 at;
  if (words.size() != 4 || words[1] != "click" || !ParseFraction(words[2], at.x) || !ParseFraction(words[3], at.y)) {
    return ScriptWords::Usage(reason, "pointer click X Y (fractions of the window)");
  }
  platform::GlWindow& window = *window_;
  const glm::ivec2 point(glm::vec2(window.size()) * at);
  platform::SdlEventInjector::Click(window.id(), point);
  return true;
}

bool DesktopScriptCommands::ExpectSize(const Words& words, std::string& reason) {
  glm::ivec2 expected;
  if (words.size() != 5 || words[2] != "size" || !ParseSize(words[3], words[4], expected)) {
    return ScriptWords::Usage(reason, "expect window size W H");
  }
  const glm::ivec2 size = window_->size();
  if (size == expected) return true;
  reason = "the window is " + std::to_string(size.x) + "x" + std::to_string(size.y);
  return false;
}

}  // namespace app

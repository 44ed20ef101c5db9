/*
 * Lets a script act on the desktop window and check it. Commands() pairs each phrase with a usage
 * text and a member function, then wraps the functions so that a run without a window fails with a
 * reason. A handler gets the whole line as words, phrase included, so its arguments start after
 * the phrase; it parses them, then injects an event or compares shown state with the expected one.
 * Returning false fails the line, with `reason` saying why where one is set. The touch commands
 * also share fingers_, which remembers positions between lines.
 */
#include "app/DesktopScriptCommands.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "app/DesktopRunner.h"
#include "platform/input/SdlEventInjector.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/script/SceneQuery.h"
#include "platform/script/ScriptWords.h"
#include "platform/ui/UiLayout.h"

namespace app {
namespace {

using platform::ScriptWords;

// Sizes a script may ask for; a typo should not ask X for a window of a million pixels.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Both ends count: 0 and 1 pass, 1.01 does not. An out-of-range number may already be in `value`
// on false, so use it only after true.
bool ParseFraction(const std::string& word, float& value) {
  return ScriptWords::ParseNumber(word, value) && value >= 0.0F && value <= 1.0F;
}

// The result indexes fingers_, so this range check is what keeps the touch commands inside the
// array: with lastFinger 9, the values 0 to 9 pass.
bool ParseFinger(const std::string& word, int lastFinger, int& finger) {
  return ScriptWords::ParseInt(word, finger) && finger >= 0 && finger <= lastFinger;
}

bool ParseSize(const std::string& width, const std::string& height, glm::ivec2& size) {
  return ScriptWords::ParseInt(width, size.x) && ScriptWords::ParseInt(height, size.y) && size.x >= kSmallestSide &&
         size.y >= kSmallestSide && size.x <= kLargestSide && size.y <= kLargestSide;
}

using Injector = platform::SdlEventInjector;

// The count in the type must match the rows: set too high, it leaves entries with an empty name
// that Lookup could still match.
constexpr std::array<std::pair<std::string_view, Injector::AppEvent>, 4> kAppEvents{{
    {"background", Injector::AppEvent::WillEnterBackground},
    {"foreground", Injector::AppEvent::DidEnterForeground},
    {"terminating", Injector::AppEvent::Terminating},
    {"lowmemory", Injector::AppEvent::LowMemory},
}};

constexpr std::array<std::pair<std::string_view, Injector::Axis>, 6> kPadAxes{{
    {"leftx", Injector::Axis::LeftX},
    {"lefty", Injector::Axis::LeftY},
    {"rightx", Injector::Axis::RightX},
    {"righty", Injector::Axis::RightY},
    {"lefttrigger", Injector::Axis::LeftTrigger},
    {"righttrigger", Injector::Axis::RightTrigger},
}};

constexpr std::array<std::pair<std::string_view, Injector::Finger>, 3> kFingerPhases{{
    {"down", Injector::Finger::Down},
    {"move", Injector::Finger::Move},
    {"up", Injector::Finger::Up},
}};

// The value a word names in one of the tables above; false when none.
template <typename Table, typename Value>
bool Lookup(const Table& table, const std::string& word, Value& value) {
  for (const auto& [name, named] : table) {
    if (word != name) continue;
    value = named;
    return true;
  }
  return false;
}

}  // namespace

std::vector<platform::ScriptCommand> DesktopScriptCommands::Commands() {
  using Self = DesktopScriptCommands;
  std::vector<platform::ScriptCommand> rows = {
      Row("window size", "window size W H", &Self::Size),
      Row("window focus lost|gained", "window focus lost|gained", &Self::Focus),
      Row("pointer click", "pointer click X Y|PATH", &Self::Click),
      Row("pointer hover", "pointer hover X Y|PATH", &Self::Hover),
      Row("pointer hold", "pointer hold X Y|PATH", &Self::Hold),
      Row("expect window size", "expect window size W H", &Self::ExpectSize),
      Row("expect world size", "expect world size W H", &Self::ExpectWorldSize),
      Row("expect vsync on|off", "expect vsync on|off", &Self::ExpectVsync),
      Row("expect volume master|effects", "expect volume master|effects PERCENT", &Self::ExpectVolume),
      Row("expect fps shown|hidden", "expect fps shown|hidden", &Self::ExpectFps),
      Row("window minimize|restore", "window minimize|restore", &Self::Minimize),
      Row("send key", "send key NAME down|up|tap [printed KEY]", &Self::SendKey),
      Row("send mouse", "send mouse DX DY", &Self::SendMouse),
      Row("send pad", "send pad BUTTON down|up [PAD]", &Self::SendPadButton),
      Row("send pad axis", "send pad axis AXIS V [PAD]", &Self::SendPadAxis),
      Row("send pad plug|unplug", "send pad plug|unplug PAD", &Self::SendPadPlug),
      Row("send app background|foreground|terminating|lowmemory", "send app background|foreground|terminating|lowmemory",
          &Self::SendApp),
      Row("send touch down|move|up", "send touch down|move|up FINGER X Y", &Self::SendTouch),
      Row("send touch tap", "send touch tap FINGER PATH", &Self::SendTouchTap),
  };
  // Without a window each of them says why instead of doing nothing.
  for (platform::ScriptCommand& row : rows) {
    // The old handler is moved into the lambda that takes its place, so the wrapper owns the call
    // it guards. The lambda also holds `this`, so the rows must not outlive this object.
    row.handler = [this, handler = std::move(row.handler)](const Words& words, std::string& reason) {
      // Both pointers are tested on each call, which is why the handlers below use window_ and
      // desktop_ without checks of their own.
      if (window_ != nullptr && desktop_ != nullptr) return handler(words, reason);
      reason = "needs the window; this run is headless";
      return false;
    };
  }
  return rows;
}

bool DesktopScriptCommands::Size(const Words& words, std::string& reason) {
  glm::ivec2 size;
  // Four words are the two of the phrase plus W and H. A wrong count fails without a reason, a bad
  // or out-of-range number with the usage text.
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
  glm::ivec2 point;
  if (!PointFrom(words, point, reason)) return false;
  platform::SdlEventInjector::Click(window_->id(), point);
  return true;
}

bool DesktopScriptCommands::Hover(const Words& words, std::string& reason) {
  glm::ivec2 point;
  if (!PointFrom(words, point, reason)) return false;
  platform::SdlEventInjector::PointerTo(window_->id(), point);
  return true;
}

// The left button pressed and kept down where the words say; the next click lets it go.
bool DesktopScriptCommands::Hold(const Words& words, std::string& reason) {
  glm::ivec2 point;
  if (!PointFrom(words, point, reason)) return false;
  platform::SdlEventInjector::PointerTo(window_->id(), point, true);
  return true;
}

bool DesktopScriptCommands::PointFrom(const Words& words, glm::ivec2& point, std::string& reason) const {
  // The word count picks the form: three words mean a path, so a path is one word; four mean two
  // fractions.
  if (words.size() == 3) {
    glm::vec2 centre;
    if (!ElementCentre(words[2], centre, reason)) return false;
    point = glm::ivec2(centre);
    return true;
  }
  glm::vec2 at;
  if (words.size() != 4 || !ParseFraction(words[2], at.x) || !ParseFraction(words[3], at.y)) {
    return ScriptWords::Usage(reason, "pointer " + words[1] + " X Y|PATH (X and Y fractions of the window, 0 to 1)");
  }
  // Fractions scale with the current window size and the result is cut to whole pixels: in an
  // 801x600 window, 0.5 0.25 gives 400.5, 150 and so the point 400, 150.
  point = glm::ivec2(glm::vec2(window_->size()) * at);
  return true;
}

// Where the player sees the element: the centre of its laid-out rectangle, in window pixels.
bool DesktopScriptCommands::ElementCentre(const std::string& path, glm::vec2& centre, std::string& reason) const {
  const platform::GameObject* target = platform::SceneQuery::Find(platform::Engine::Current(), path);
  // Two failures are told apart: the object is missing or inactive here, or it is active but has
  // no entry in the layout below.
  if (target == nullptr || !target->activeInHierarchy()) {
    reason = "no active object " + path;
    return false;
  }
  // The layout is computed anew from the present window size, so the centre follows a resize.
  for (const auto& element : platform::UiLayout(glm::vec2(window_->size())).Collect()) {
    if (element.object != target) continue;
    centre = element.rect.center();
    return true;
  }
  reason = path + " is not on the screen";
  return false;
}

bool DesktopScriptCommands::ExpectSize(const Words& words, std::string& reason) {
  glm::ivec2 expected;
  if (words.size() != 5 || !ParseSize(words[3], words[4], expected)) return false;
  const glm::ivec2 size = window_->size();
  if (size == expected) return true;
  reason = "the window is " + std::to_string(size.x) + "x" + std::to_string(size.y);
  return false;
}

bool DesktopScriptCommands::ExpectWorldSize(const Words& words, std::string& reason) {
  glm::ivec2 expected;
  if (words.size() != 5 || !ParseSize(words[3], words[4], expected)) return false;
  const glm::ivec2 size = desktop_->shown().worldSize;
  if (size == expected) return true;
  reason = "the world was drawn at " + std::to_string(size.x) + "x" + std::to_string(size.y);
  return false;
}

bool DesktopScriptCommands::ExpectVsync(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  const bool on = window_->vsync();
  if (on == (words[2] == "on")) return true;
  reason = std::string("vsync is ") + (on ? "on" : "off");
  return false;
}

bool DesktopScriptCommands::ExpectVolume(const Words& words, std::string& reason) {
  int percent = 0;
  if (words.size() != 4 || !ScriptWords::ParseInt(words[3], percent)) return false;
  const DesktopRunner::Shown shown = desktop_->shown();
  const float volume = words[2] == "master" ? shown.masterVolume : shown.effectsVolume;
  // Rounded to the nearest percent, so a float a little off its step still matches: 0.746 becomes
  // 74.6 and compares as 75.
  const int actual = static_cast<int>(std::lround(volume * 100.0F));
  if (actual == percent) return true;
  reason = "the mixer's " + words[2] + " volume is " + std::to_string(actual) + "%";
  return false;
}

bool DesktopScriptCommands::ExpectFps(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  // Should shown() return a temporary, binding to its member keeps the whole object alive until
  // the function ends.
  const std::string& text = desktop_->shown().fpsText;
  // An empty text means the readout is hidden, so the line passes when both sides agree: empty
  // with "hidden", or filled with "shown".
  if (text.empty() == (words[2] == "hidden")) return true;
  reason = text.empty() ? "no FPS readout shows" : "the FPS readout shows \"" + text + "\"";
  return false;
}

bool DesktopScriptCommands::Minimize(const Words& words, std::string& /*reason*/) {
  if (words.size() != 2) return false;
  Injector::Minimize(window_->id(), words[1] == "minimize");
  return true;
}

bool DesktopScriptCommands::SendKey(const Words& words, std::string& reason) {
  // Four words are the plain form; six need "printed" as the fifth, and the last one is then a
  // second key name.
  const bool printedGiven = words.size() == 6 && words[4] == "printed";
  if ((words.size() != 4 && !printedGiven) || (words[3] != "down" && words[3] != "up" && words[3] != "tap")) return false;
  const platform::KeyCode key = platform::KeyCodeFromName(words[2]);
  const platform::KeyCode printed = printedGiven ? platform::KeyCodeFromName(words[5]) : platform::KeyCode::None;
  // A printed key that was not given stays None and is accepted; a given one must be known. With
  // both names unknown, the message names the first.
  if (key == platform::KeyCode::None || (printedGiven && printed == platform::KeyCode::None)) {
    reason = "unknown key " + (key == platform::KeyCode::None ? words[2] : words[5]);
    return false;
  }
  const std::uint32_t id = window_->id();
  // A tap is the press and the release in one line. "up" skips the press, "down" stops after it,
  // and a press that fails ends the line with no release sent.
  if (words[3] == "up") return Injector::Key(id, key, false, reason, printed);
  if (!Injector::Key(id, key, true, reason, printed)) return false;
  return words[3] == "down" || Injector::Key(id, key, false, reason, printed);
}

bool DesktopScriptCommands::SendMouse(const Words& words, std::string& /*reason*/) {
  glm::ivec2 pixels;
  if (words.size() != 4 || !ScriptWords::ParseInt(words[2], pixels.x) || !ScriptWords::ParseInt(words[3], pixels.y)) {
    return false;
  }
  Injector::MouseMotion(window_->id(), pixels);
  return true;
}

bool DesktopScriptCommands::SendPadButton(const Words& words, std::string& reason) {
  int pad = 1;
  // PAD is optional and 1 when left out; the button name is not checked here, and PadButton's
  // result and reason become the line's.
  if (words.size() < 4 || words.size() > 5 || (words[3] != "down" && words[3] != "up")) return false;
  if (words.size() == 5 && !ScriptWords::ParseInt(words[4], pad)) return false;
  return Injector::PadButton(pad, platform::KeyCodeFromName(words[2]), words[3] == "down", reason);
}

bool DesktopScriptCommands::SendPadAxis(const Words& words, std::string& reason) {
  Injector::Axis axis{};
  float value = 0.0F;
  int pad = 1;
  // This phrase is three words long, so AXIS is words[3], V is words[4] and the optional PAD is
  // words[5].
  if (words.size() < 5 || words.size() > 6 || !Lookup(kPadAxes, words[3], axis) ||
      !ScriptWords::ParseNumber(words[4], value)) {
    return false;
  }
  if (words.size() == 6 && !ScriptWords::ParseInt(words[5], pad)) return false;
  return Injector::PadAxis(pad, axis, value, reason);
}

bool DesktopScriptCommands::SendPadPlug(const Words& words, std::string& reason) {
  int pad = 0;
  if (words.size() != 4 || !ScriptWords::ParseInt(words[3], pad)) return false;
  return Injector::PadPlug(pad, words[2] == "plug", reason);
}

bool DesktopScriptCommands::SendApp(const Words& words, std::string& /*reason*/) {
  Injector::AppEvent event{};
  if (words.size() != 3 || !Lookup(kAppEvents, words[2], event)) return false;
  Injector::App(event);
  return true;
}

bool DesktopScriptCommands::SendTouch(const Words& words, std::string& /*reason*/) {
  Injector::Finger phase{};
  glm::vec2 at;
  int finger = 0;
  if (words.size() != 6 || !Lookup(kFingerPhases, words[2], phase) || !ParseFinger(words[3], kLastFinger, finger) ||
      !ParseFraction(words[4], at.x) || !ParseFraction(words[5], at.y)) {
    return false;
  }
  const auto index = static_cast<std::size_t>(finger);
  // Only a move carries a distance, measured from where this finger was last put: from 0.2, 0.5 to
  // 0.5, 0.5 it is 0.3, 0.
  const glm::vec2 moved = phase == Injector::Finger::Move ? at - fingers_[index] : glm::vec2(0.0F);
  // Stored after the distance is taken, since the other way round each move would measure zero.
  // Down and up store too, so a move after a down starts from the touch point.
  fingers_[index] = at;
  Injector::Touch(window_->id(), finger, phase, at, moved);
  return true;
}

bool DesktopScriptCommands::SendTouchTap(const Words& words, std::string& reason) {
  int finger = 0;
  glm::vec2 centre;
  if (words.size() != 5 || !ParseFinger(words[3], kLastFinger, finger)) return false;
  // Looked up before anything is sent, so an element that cannot be found leaves no finger down.
  if (!ElementCentre(words[4], centre, reason)) return false;
  // ElementCentre answers in pixels while Touch is given fractions, as in SendTouch: 400, 150 in
  // an 800x600 window becomes 0.5, 0.25.
  const glm::vec2 at = centre / glm::vec2(window_->size());
  Injector::Touch(window_->id(), finger, Injector::Finger::Down, at);
  Injector::Touch(window_->id(), finger, Injector::Finger::Up, at);
  fingers_[static_cast<std::size_t>(finger)] = at;
  return true;
}

}  // namespace app

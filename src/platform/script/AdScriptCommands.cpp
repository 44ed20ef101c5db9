/*
 * Lets a script steer the sandbox ad network and check what it shows. Commands ties each command
 * form to a handler, and a handler checks its word count, fetches the sandbox through MobileAds
 * and then acts on it or compares its Shown() screen with the words. Handlers return true on
 * success; on false, `reason` says what was found instead, or stays untouched when the words
 * themselves do not fit. No state is kept here between commands.
 */
#include "platform/script/AdScriptCommands.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/script/ScriptWords.h"

namespace platform {
namespace {

// Read in both directions, by ParsePosition and PositionName. A new position also needs its word
// in the usage text of ExpectBanner.
constexpr std::array<std::pair<std::string_view, AdPosition>, 7> kPositions = {{
    {"Top", AdPosition::Top},
    {"Bottom", AdPosition::Bottom},
    {"TopLeft", AdPosition::TopLeft},
    {"TopRight", AdPosition::TopRight},
    {"BottomLeft", AdPosition::BottomLeft},
    {"BottomRight", AdPosition::BottomRight},
    {"Center", AdPosition::Center},
}};

// ParseFormat knows only the formats listed here, and matches them by the name AdFormatName gives.
constexpr std::array<AdFormat, 5> kFormats = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                              AdFormat::RewardedInterstitial, AdFormat::AppOpen};

std::optional<AdPosition> ParsePosition(std::string_view word) {
  for (const auto& [name, position] : kPositions) {
    if (name == word) return position;
  }
  return std::nullopt;
}

std::string_view PositionName(AdPosition position) {
  for (const auto& [name, value] : kPositions) {
    if (value == position) return name;
  }
  return "?";
}

std::optional<AdFormat> ParseFormat(std::string_view word) {
  for (AdFormat format : kFormats) {
    if (word == AdFormatName(format)) return format;
  }
  return std::nullopt;
}

// The cast gives null both when no network is set and when another kind is running; either way
// `reason` is filled, so callers just return false.
SandboxAdNetwork* Sandbox(std::string& reason) {
  auto* sandbox = dynamic_cast<SandboxAdNetwork*>(MobileAds::network());
  if (sandbox == nullptr) reason = "no sandbox ad network is running";
  return sandbox;
}

// Lists the filled banners as "UNIT at POSITION", separated by commas. Unfilled ones are skipped,
// as ExpectBanner does not count them either.
std::string Describe(const SandboxAdNetwork::Screen& screen) {
  std::string text;
  for (const auto& banner : screen.banners) {
    if (!banner.filled) continue;
    if (!text.empty()) text += ", ";
    text += banner.unitId + " at " + std::string(PositionName(banner.position));
  }
  return text.empty() ? "no filled banner is visible" : "visible: " + text;
}

}  // namespace

std::vector<ScriptCommand> AdScriptCommands::Commands() {
  using Self = AdScriptCommands;
  // Forms that share a handler are told apart there by their words: ExpectBanner looks at words[2]
  // to see which of its two it is serving.
  return {
      Row("ads fill|fail", "ads fill|fail UNIT|FORMAT", &Self::Force),
      Row("ads close", "ads close [noreward]", &Self::Close),
      Row("app background|foreground", "app background|foreground", &Self::App),
      Row("expect ad banner", "expect ad banner POSITION [UNIT]", &Self::ExpectBanner),
      Row("expect ad nobanner", "expect ad nobanner [POSITION]", &Self::ExpectBanner),
      Row("expect ad fullscreen", "expect ad fullscreen FORMAT|none", &Self::ExpectFullScreen),
  };
}

bool AdScriptCommands::Force(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  // The target is passed on as written, unit or format alike; it is not checked here. Any word
  // other than "fill" means fail.
  sandbox->ForceNext(words[2], words[1] == "fill");
  return true;
}

bool AdScriptCommands::Close(const Words& words, std::string& reason) {
  if (words.size() > 3 || (words.size() == 3 && words[2] != "noreward")) return false;
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  // The third word can only be "noreward" by now, so the count alone says whether the reward is
  // withheld.
  if (sandbox->CloseFullScreen(words.size() == 3)) return true;
  reason = "no full-screen ad is on screen";
  return false;
}

bool AdScriptCommands::App(const Words& words, std::string& /*reason*/) {
  if (words.size() != 2) return false;
  // Any word but "background" counts as foreground.
  MobileAds::NotifyAppState(words[1] == "background" ? AppState::Background : AppState::Foreground);
  return true;
}

// Serves both the banner and the nobanner form: it searches for a matching filled banner and
// succeeds when the result agrees with `wanted`. For "expect ad nobanner Top", a filled banner at
// Top makes `found` true against a `wanted` of false, so the check fails and `reason` lists the
// visible banners.
bool AdScriptCommands::ExpectBanner(const Words& words, std::string& reason) {
  const bool wanted = words[2] == "banner";
  // "banner" needs a position and may add a unit, so 4 or 5 words; "nobanner" takes 3, or 4 with a
  // position.
  if ((wanted && (words.size() < 4 || words.size() > 5)) || (!wanted && words.size() > 4)) return false;
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  const SandboxAdNetwork::Screen screen = sandbox->Shown();
  std::optional<AdPosition> position;
  if (words.size() >= 4) {
    position = ParsePosition(words[3]);
    if (!position) return ScriptWords::Usage(reason, "POSITION: Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center");
  }
  const std::string unit = words.size() == 5 ? words[4] : "";
  bool found = false;
  for (const auto& banner : screen.banners) {
    // Without a position, a banner anywhere counts; an empty unit likewise matches every unit.
    if (!banner.filled || (position && banner.position != *position)) continue;
    if (!unit.empty() && banner.unitId != unit) continue;
    found = true;
  }
  if (found == wanted) return true;
  reason = Describe(screen);
  return false;
}

bool AdScriptCommands::ExpectFullScreen(const Words& words, std::string& reason) {
  if (words.size() != 4) return false;
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  const SandboxAdNetwork::Screen screen = sandbox->Shown();
  // "none" is no format, so it must be handled before ParseFormat would reject it.
  if (words[3] == "none") {
    if (!screen.fullScreen) return true;
    reason = std::string("on screen: ") + AdFormatName(*screen.fullScreen) + " " + screen.fullScreenUnit;
    return false;
  }
  const std::optional<AdFormat> format = ParseFormat(words[3]);
  if (!format) return ScriptWords::Usage(reason, "FORMAT: banner, interstitial, rewarded, rewarded_interstitial, app_open, none");
  // An empty optional never equals a set one, so no ad on screen fails here and is explained
  // below.
  if (screen.fullScreen == format) return true;
  reason = screen.fullScreen ? std::string("on screen: ") + AdFormatName(*screen.fullScreen)
                             : std::string("no full-screen ad is on screen");
  return false;
}

}  // namespace platform

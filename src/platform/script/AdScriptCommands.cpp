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

constexpr std::array<std::pair<std::string_view, AdPosition>, 7> kPositions = {{
    {"Top", AdPosition::Top},
    {"Bottom", AdPosition::Bottom},
    {"TopLeft", AdPosition::TopLeft},
    {"TopRight", AdPosition::TopRight},
    {"BottomLeft", AdPosition::BottomLeft},
    {"BottomRight", AdPosition::BottomRight},
    {"Center", AdPosition::Center},
}};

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

SandboxAdNetwork* Sandbox(std::string& reason) {
  auto* sandbox = dynamic_cast<SandboxAdNetwork*>(MobileAds::network());
  if (sandbox == nullptr) reason = "no sandbox ad network is running";
  return sandbox;
}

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

bool AdScriptCommands::Handles(const Words& words) {
  if (words.empty()) return false;
  if (words[0] == "ads" || words[0] == "app") return true;
  return words[0] == "expect" && words.size() >= 2 && words[1] == "ad";
}

bool AdScriptCommands::Run(const Words& words, std::string& reason) {
  if (words[0] == "ads") return Ads(words, reason);
  if (words[0] == "app") return App(words, reason);
  return Expect(words, reason);
}

bool AdScriptCommands::Ads(const Words& words, std::string& reason) {
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  if (words.size() == 3 && (words[1] == "fill" || words[1] == "fail")) {
    sandbox->ForceNext(words[2], words[1] == "fill");
    return true;
  }
  if (words.size() >= 2 && words.size() <= 3 && words[1] == "close") {
    if (words.size() == 3 && words[2] != "noreward") return ScriptWords::Usage(reason, "ads close [noreward]");
    if (sandbox->CloseFullScreen(words.size() == 3)) return true;
    reason = "no full-screen ad is on screen";
    return false;
  }
  return ScriptWords::Usage(reason, "ads fill|fail UNIT|FORMAT, ads close [noreward]");
}

bool AdScriptCommands::App(const Words& words, std::string& reason) {
  if (words.size() != 2 || (words[1] != "background" && words[1] != "foreground")) {
    return ScriptWords::Usage(reason, "app background|foreground");
  }
  MobileAds::NotifyAppState(words[1] == "background" ? AppState::Background : AppState::Foreground);
  return true;
}

bool AdScriptCommands::Expect(const Words& words, std::string& reason) {
  SandboxAdNetwork* sandbox = Sandbox(reason);
  if (sandbox == nullptr) return false;
  const SandboxAdNetwork::Screen screen = sandbox->Shown();
  const std::string what = words.size() >= 3 ? words[2] : "";
  if (what == "banner" || what == "nobanner") {
    const bool wanted = what == "banner";
    if ((wanted && (words.size() < 4 || words.size() > 5)) || (!wanted && words.size() > 4)) {
      return ScriptWords::Usage(reason, "expect ad banner POSITION [UNIT], expect ad nobanner [POSITION]");
    }
    std::optional<AdPosition> position;
    if (words.size() >= 4) {
      position = ParsePosition(words[3]);
      if (!position) return ScriptWords::Usage(reason, "POSITION: Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center");
    }
    const std::string unit = words.size() == 5 ? words[4] : "";
    bool found = false;
    for (const auto& banner : screen.banners) {
      if (!banner.filled || (position && banner.position != *position)) continue;
      if (!unit.empty() && banner.unitId != unit) continue;
      found = true;
    }
    if (found == wanted) return true;
    reason = Describe(screen);
    return false;
  }
  if (what == "fullscreen" && words.size() == 4) {
    if (words[3] == "none") {
      if (!screen.fullScreen) return true;
      reason = std::string("on screen: ") + AdFormatName(*screen.fullScreen) + " " + screen.fullScreenUnit;
      return false;
    }
    const std::optional<AdFormat> format = ParseFormat(words[3]);
    if (!format) return ScriptWords::Usage(reason, "FORMAT: banner, interstitial, rewarded, rewarded_interstitial, app_open, none");
    if (screen.fullScreen == format) return true;
    reason = screen.fullScreen ? std::string("on screen: ") + AdFormatName(*screen.fullScreen)
                               : std::string("no full-screen ad is on screen");
    return false;
  }
  return ScriptWords::Usage(reason, "expect ad banner|nobanner|fullscreen ...");
}

}  // namespace platform

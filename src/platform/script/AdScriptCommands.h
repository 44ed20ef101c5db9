#pragma once
// The script console's ad commands, run against the sandbox ad network:
//   ads fill|fail UNIT|FORMAT    the next request of that ad unit or format fills / fails
//   ads close [noreward]         the player closes the full-screen ad
//   app background|foreground    the app-state notifier reports the change
//   expect ad banner POSITION [UNIT]   a filled banner is visible there
//   expect ad nobanner [POSITION]      no filled banner is visible (there)
//   expect ad fullscreen FORMAT|none   what full-screen ad is on screen
// FORMAT: banner, interstitial, rewarded, rewarded_interstitial, app_open.
// POSITION: Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center.

#include "platform/script/ScriptCommands.h"

namespace platform {

class AdScriptCommands final : public ScriptCommands {
 public:
  std::vector<ScriptCommand> Commands() override;

 private:
  bool Force(const Words& words, std::string& reason);
  bool Close(const Words& words, std::string& reason);
  bool App(const Words& words, std::string& reason);
  bool ExpectBanner(const Words& words, std::string& reason);
  bool ExpectFullScreen(const Words& words, std::string& reason);
};

}  // namespace platform

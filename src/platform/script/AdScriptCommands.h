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

#include <string>
#include <vector>

namespace platform {

class AdScriptCommands {
 public:
  using Words = std::vector<std::string>;

  // True for the lines this class runs ("ads ...", "app ...", "expect ad ...").
  static bool Handles(const Words& words);
  // Runs one; false with `reason` set when it fails.
  static bool Run(const Words& words, std::string& reason);

 private:
  static bool Ads(const Words& words, std::string& reason);
  static bool App(const Words& words, std::string& reason);
  static bool Expect(const Words& words, std::string& reason);
};

}  // namespace platform

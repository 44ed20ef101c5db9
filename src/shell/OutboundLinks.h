#pragma once
// The game's outbound addresses, each read from the [links] settings when it is
// needed. The game's own store page is the store's base address followed by the
// running app's identifier, which the device supplies at run time.

#include <string>

namespace game {

class OutboundLinks {
 public:
  OutboundLinks() = delete;

  // Pages of the app store.
  static std::string GameStorePage();
  static std::string DeveloperPage();
  // Documents and social pages.
  static std::string PrivacyPolicy();
  static std::string SocialPageApp();
  static std::string SocialPageWeb();
  static std::string SocialAppPackage();
};

}  // namespace game

/*
 * Looks up a named setting on each call and keeps no copy. The store base and the social app's
 * package are given a default here; the other settings are not.
 */
#include "shell/OutboundLinks.h"

#include "platform/device/Application.h"

namespace game {

std::string OutboundLinks::GameStorePage() {
  // The identifier is appended with nothing between, so a configured base must end exactly where
  // the identifier belongs, as the default does.
  return platform::Application::Setting("links.store_page_base", "market://details?id=") +
         platform::Application::identifier();
}

std::string OutboundLinks::DeveloperPage() { return platform::Application::Setting("links.developer_page"); }

std::string OutboundLinks::PrivacyPolicy() { return platform::Application::Setting("links.privacy_policy"); }

std::string OutboundLinks::SocialPageApp() { return platform::Application::Setting("links.facebook_page_app"); }

std::string OutboundLinks::SocialPageWeb() { return platform::Application::Setting("links.facebook_page_web"); }

std::string OutboundLinks::SocialAppPackage() {
  return platform::Application::Setting("links.facebook_package", "com.facebook.katana");
}

}  // namespace game

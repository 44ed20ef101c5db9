/*
 * Clicks the page button before and after the social app is marked as installed, expecting the web
 * address first and the app link second.
 */
#include "shell/FacebookPage.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

TEST(FacebookPage, OpensTheAppLinkOnlyWhenTheSocialAppIsInstalled) {
  testsupport::TestEngine t;
  game::FacebookPage page;
  page.ButtonClick();
  t.device.installedApps.insert("com.facebook.katana");
  page.ButtonClick();
  EXPECT_EQ(t.device.openedUrls, (std::vector<std::string>{"https://example.com/social", "fb://page/0000000000"}));
}

}  // namespace

/*
 * Checks that FakeDevice judges URLs as SystemDevice does while keeping a record a test can read.
 * OpenURL sorts each address into openedUrls or refusedUrls, and the public fields appLinkSchemes
 * and openerFails change its answer between calls.
 */
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/core/Settings.h"
#include "platform/device/SystemDevice.h"

namespace platform {
namespace {

TEST(FakeDeviceTest, RecordsAllowedUrlsAndKeepsRefusedOnesApart) {
  FakeDevice device;
  EXPECT_TRUE(device.OpenURL("https://example.com/privacy"));
  EXPECT_TRUE(device.OpenURL("market://details?id=x"));
  EXPECT_FALSE(device.OpenURL("javascript:alert(1)"));
  EXPECT_TRUE(device.OpenURL("fb://page/1"));
  device.appLinkSchemes.clear();
  EXPECT_FALSE(device.OpenURL("fb://page/2"));

  EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://example.com/privacy",
                                                         "market://details?id=x", "fb://page/1"}));
  EXPECT_EQ(device.refusedUrls, (std::vector<std::string>{"javascript:alert(1)", "fb://page/2"}));
}

TEST(FakeDeviceTest, RefusesUrlsWithTheSameLogLineAsTheRealDevice) {
  Settings settings([](const char*) -> const char* { return nullptr; });
  SystemDevice real(settings);
  FakeDevice fake;
  LogCapture capture;

  real.OpenURL("file:///etc/passwd");
  fake.OpenURL("file:///etc/passwd");

  const auto lines = capture.Texts();
  // One line from each device, the real one first. This has to be an ASSERT, since the indexing
  // below needs both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], lines[1]);
}

TEST(FakeDeviceTest, AFailingOpenerStillRecordsTheAttempt) {
  FakeDevice device;
  device.openerFails = true;
  LogCapture capture;
  EXPECT_FALSE(device.OpenURL("https://example.com/"));
  EXPECT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(capture.Count("cannot start the URL opener"), 1u);
}

}  // namespace
}  // namespace platform

/*
 * Pins down which URLs may be opened and how a URL is written into a log. IsAllowed takes the URL,
 * the configured app link schemes and an optional place for the reason; Printable turns any bytes
 * into short, readable text. Both are static and keep nothing between calls here.
 */
#include "platform/device/UrlPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct UrlCase {
  std::string url;
  bool allowed;
};

const std::vector<std::string> kAppLinks = {"market", "fb"};

TEST(UrlPolicyTest, AllowsOnlyWebAndConfiguredAppLinkUrls) {
  const std::vector<UrlCase> cases = {
      {"http://example.com/", true},
      {"HTTPS://EXAMPLE.COM/Page?q=a%20b", true},
      {"https://example.com/a;b?c='d'&e=\"f\"", true},
      {"market://details?id=com.huntgame.monsterhunt", true},
      {"MARKET://details?id=x", true},
      {"fb://page/123", true},
      {"file:///etc/passwd", false},
      {"FILE:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"ftp://example.com/", false},
      {"intent://x", false},
      {"", false},
      {"no-scheme", false},
      {"://example.com", false},
      {"1http://example.com", false},
      {"-http://example.com", false},
      {"ht tp://example.com", false},
      {"http://a b", false},
      {"http://example.com/\x01", false},
      {"http://example.com/\n", false},
      {"http://example.com/\x7f", false},
      {"http://example.com/\xc3\xa9", false},
      {"https://", false},
      {"http:example.com", false},
      {"market:", false},
      {"https://example.com/" + std::string(2048, 'a'), false},
  };
  for (const auto& [url, allowed] : cases) {
    // Several cases hold control or non-ASCII bytes, so the trace shows the escaped form.
    SCOPED_TRACE(UrlPolicy::Printable(url));
    std::string reason;
    EXPECT_EQ(UrlPolicy::IsAllowed(url, kAppLinks, &reason), allowed);
    // A reason is given exactly when the URL is refused, so an allowed one must leave the string
    // empty.
    EXPECT_EQ(reason.empty(), allowed) << reason;
  }
}

TEST(UrlPolicyTest, AcceptsAUrlOfExactlyTheMaximumLength) {
  const std::string prefix = "https://example.com/";
  // The padding fills the URL up to kMaxLength exactly. One more character is refused, which makes
  // the limit inclusive. The null pointer says that no reason is wanted.
  const std::string url = prefix + std::string(UrlPolicy::kMaxLength - prefix.size(), 'a');
  EXPECT_TRUE(UrlPolicy::IsAllowed(url, kAppLinks, nullptr));
  EXPECT_FALSE(UrlPolicy::IsAllowed(url + "a", kAppLinks, nullptr));
}

TEST(UrlPolicyTest, NeverOpensLocalSchemesEvenWhenConfigured) {
  // The mixed case of JavaScript shows that the ban ignores case in the list too. market proves
  // the rest of the same list still works.
  const std::vector<std::string> careless = {"file", "JavaScript", "data", "market"};
  EXPECT_FALSE(UrlPolicy::IsAllowed("file:///etc/passwd", careless, nullptr));
  EXPECT_FALSE(UrlPolicy::IsAllowed("javascript:alert(1)", careless, nullptr));
  EXPECT_FALSE(UrlPolicy::IsAllowed("data:,x", careless, nullptr));
  EXPECT_TRUE(UrlPolicy::IsAllowed("market://x", careless, nullptr));
}

TEST(UrlPolicyTest, AnAppLinkSchemeIsRefusedWhenNotConfigured) {
  EXPECT_FALSE(UrlPolicy::IsAllowed("market://details?id=x", {}, nullptr));
}

TEST(UrlPolicyTest, PrintableFormEscapesControlBytesAndCutsLongUrls) {
  // The newline becomes \x0a and the backslash \x5c. Escaping the backslash as well keeps a
  // literal \x0a in a URL distinct from a real newline.
  EXPECT_EQ(UrlPolicy::Printable("http://a\nb\\c"), "http://a\\x0ab\\x5cc");
  const std::string shown = UrlPolicy::Printable(std::string(5000, 'a'));
  EXPECT_LT(shown.size(), 400u);
  EXPECT_TRUE(shown.ends_with("..."));
}

}  // namespace
}  // namespace platform

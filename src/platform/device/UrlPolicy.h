#pragma once
// Decides which URLs the game may hand to the system's opener: http, https and
// the configured app-link schemes, nothing else. The real device and the test
// fake both ask it, so a URL refused in tests is refused in play.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlPolicy {
 public:
  static constexpr std::size_t kMaxLength = 2048;

  // True when the URL may be opened; otherwise `reason` (when given) says why.
  // Schemes compare case-insensitively; file, javascript, data and vbscript
  // stay refused even when configured as app-link schemes.
  static bool IsAllowed(std::string_view url, const std::vector<std::string>& appLinkSchemes,
                        std::string* reason);

  // The URL made safe for one log line: control characters and non-ASCII
  // bytes escaped, cut after a few hundred characters.
  static std::string Printable(std::string_view url);

  // The log line of a refusal, worded alike wherever a URL is refused.
  static std::string RefusalMessage(std::string_view url, std::string_view reason);
};

}  // namespace platform

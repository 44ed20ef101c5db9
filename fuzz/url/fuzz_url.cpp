// The policy on which URLs the game may open, and their log form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/UrlPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  static const std::vector<std::string> schemes = {"market", "fb"};
  std::string reason;
  platform::UrlPolicy::IsAllowed(url, schemes, &reason);
  platform::UrlPolicy::IsAllowed(url, {}, nullptr);
  platform::UrlPolicy::Printable(url);
  platform::UrlPolicy::RefusalMessage(url, reason);
  return 0;
}

#include "analytics/Logging.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "platform/core/Debug.h"

namespace game {
namespace {

// Big enough for any int or the shortest round-trip form of any double.
constexpr std::size_t kNumberTextLength = 32;

template <typename Number>
void LogNumber(Number value) {
  std::array<char, kNumberTextLength> buffer;
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc{}) return;  // cannot happen at this buffer size
  platform::Debug::Log(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

}  // namespace

void Logging::Log(std::string_view message) { platform::Debug::Log(message); }

void Logging::Log(const char* message) {
  if (message == nullptr) {
    platform::Debug::Log({});
    return;
  }
  platform::Debug::Log(std::string_view(message));
}

void Logging::Log(int value) { LogNumber(value); }
void Logging::Log(double value) { LogNumber(value); }
void Logging::Log(bool value) { platform::Debug::Log(value ? "true" : "false"); }

}  // namespace game

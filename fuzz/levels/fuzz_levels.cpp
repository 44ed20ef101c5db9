// levels.json as the game reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/LogCapture.h"
#include "scenes/GameContent.h"

// Hands the raw fuzz bytes, unaltered, to the levels parser as file text, with a log capture alive
// until the function returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LogCapture quiet;
  const auto levels = scenes::GameContent::ParseLevels(std::string(reinterpret_cast<const char*>(data), size), "levels.json");
  return levels.empty() ? 1 : 0;
}

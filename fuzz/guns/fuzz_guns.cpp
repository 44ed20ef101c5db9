// guns.json as the game reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/LogCapture.h"
#include "scenes/GameContent.h"

// Hands the raw fuzz bytes, unaltered, to the guns parser as file text, with a log capture alive
// around the parse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LogCapture quiet;
  const auto guns = scenes::GameContent::ParseGuns(std::string(reinterpret_cast<const char*>(data), size), "guns.json");
  return guns.empty() ? 1 : 0;
}

// The settings: the input as a user settings file, and as the text of every
// environment override, each read as every type.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/LogCapture.h"
#include "platform/core/Settings.h"

namespace {

constexpr const char* kKeys[] = {"feed.max_wait", "feed.image_delay", "app.identifier", "device.app_link_schemes",
                                 "feed.debug", "a.b", "links.privacy_policy"};

void ReadEveryType(const platform::Settings& settings) {
  for (const char* key : kKeys) {
    settings.GetString(key);
    settings.GetInt(key, 1);
    settings.GetInt(key, 1, 0, 10);
    settings.GetDouble(key, 1.0);
    settings.GetDouble(key, 1.0, 0.0, 10.0);
    settings.GetBool(key);
    settings.GetStringList(key);
    settings.Has(key);
  }
}

// The file each input is written to, one a process, removed when the run ends.
struct InputFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("hunt-fuzz-settings-" + std::to_string(::getpid()) + ".toml");
  ~InputFile() {
    std::error_code error;
    std::filesystem::remove(path, error);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LogCapture quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const InputFile input;
  const std::filesystem::path& file = input.path;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  platform::Settings fromFile([](const char*) -> const char* { return nullptr; });
  fromFile.LoadUserFile(file);
  ReadEveryType(fromFile);
  platform::Settings fromEnvironment([&text](const char*) -> const char* { return text.c_str(); });
  ReadEveryType(fromEnvironment);
  return 0;
}

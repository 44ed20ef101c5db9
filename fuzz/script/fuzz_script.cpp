// The script language: each line split into words, its numbers read, and the
// line run by the console against an engine with no scene (frames do nothing).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/ScriptConsole.h"
#include "platform/script/ScriptWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> words;
    std::string error;
    if (!platform::ScriptWords::Split(line, words, error)) continue;
    for (const std::string& word : words) {
      int whole = 0;
      double number = 0.0;
      platform::ScriptWords::ParseInt(word, whole);
      platform::ScriptWords::ParseNumber(word, number);
    }
  }
  platform::LogCapture quiet;
  platform::MemoryPreferenceStore prefs;
  platform::PlayerPrefs::Use(&prefs);
  {
    platform::Engine engine;
    std::ostringstream out;
    platform::ScriptConsole console(engine, [](int) {}, out);
    std::istringstream script(text);
    console.Run(script);
  }
  platform::PlayerPrefs::Use(nullptr);
  return 0;
}

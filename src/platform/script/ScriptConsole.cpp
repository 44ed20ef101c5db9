#include "platform/script/ScriptConsole.h"

#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/AdScriptCommands.h"
#include "platform/script/GameplayScriptCommands.h"
#include "platform/script/SceneQuery.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptWords.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr int kFramesPerSecond = 60;
// Longest wait a script may ask for; a typo like "wait 60000" should not hang CI.
constexpr double kMaxWaitSeconds = 3600.0;

}  // namespace

ScriptConsole::ScriptConsole(Engine& engine, RunFrames runFrames, std::ostream& out)
    : engine_(engine), runFrames_(std::move(runFrames)), out_(out) {}

bool ScriptConsole::RunFile(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script) {
    out_ << "FAIL cannot read script " << file.string() << "\n";
    return false;
  }
  return Run(script);
}

bool ScriptConsole::Run(std::istream& script) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!Execute(line)) {
      out_ << "  (line " << number << ")\n";
      return false;
    }
  }
  return true;
}

bool ScriptConsole::Execute(std::string_view line) {
  Words words;
  std::string reason;
  if (!ScriptWords::Split(line, words, reason)) {
    out_ << "FAIL " << line << ": " << reason << "\n";
    return false;
  }
  if (words.empty() || words[0].starts_with('#')) return true;
  if (!Dispatch(words, reason)) {
    out_ << "FAIL " << line << ": " << reason << "\n";
    return false;
  }
  out_ << "ok " << line << "\n";
  out_.flush();
  return true;
}

bool ScriptConsole::Dispatch(const Words& words, std::string& reason) {
  const std::string& command = words[0];
  for (ScriptCommands* extension : extensions_) {
    if (extension->Handles(words)) return extension->Run(words, reason);
  }
  if (AdScriptCommands::Handles(words)) return AdScriptCommands::Run(words, reason);
  if (command == "wait") {
    double seconds = 0.0;
    if (words.size() != 2 || !ScriptWords::ParseNumber(words[1], seconds) || seconds < 0.0 || seconds > kMaxWaitSeconds) {
      return ScriptWords::Usage(reason, "wait SECONDS (0 to 3600)");
    }
    runFrames_(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    return true;
  }
  if (command == "frames") {
    int frames = 0;
    if (words.size() != 2 || !ScriptWords::ParseInt(words[1], frames) || frames < 0 ||
        frames > kMaxWaitSeconds * kFramesPerSecond) {
      return ScriptWords::Usage(reason, "frames N");
    }
    runFrames_(frames);
    return true;
  }
  if (command == "click") {
    if (words.size() != 2) return ScriptWords::Usage(reason, "click PATH");
    return SceneQuery::Click(engine_, words[1], &reason);
  }
  if (command == "expect") return Expect(words, reason);
  if (command == "set") return SetPref(words, reason);
  if (command == "mark") {
    if (words.size() != 2 || words[1] != "log") return ScriptWords::Usage(reason, "mark log");
    mark_ = log_.Lines().size();
    return true;
  }
  if (command == "key") return Key(words, reason);
  if (command == "quit") {
    quit_ = true;
    return true;
  }
  if (GameplayScriptCommands::Handles(command)) return GameplayScriptCommands::Run(engine_, runFrames_, words, reason);
  reason = "unknown command";
  return false;
}

bool ScriptConsole::Expect(const Words& words, std::string& reason) {
  if (words.size() < 3) return ScriptWords::Usage(reason, "expect scene|active|inactive|text|pref|log|no|timescale ...");
  const std::string& what = words[1];
  if (what == "scene") {
    if (words.size() != 3) return ScriptWords::Usage(reason, "expect scene NAME");
    const std::string& open = engine_.activeScene().name();
    if (open == words[2]) return true;
    reason = "the open scene is \"" + open + "\"";
    return false;
  }
  if (what == "active" || what == "inactive") {
    if (words.size() != 3) return ScriptWords::Usage(reason, "expect active|inactive PATH");
    const GameObject* object = SceneQuery::Find(engine_, words[2]);
    if (object == nullptr) {
      reason = "no object at this path";
      return false;
    }
    if (object->activeInHierarchy() == (what == "active")) return true;
    reason = object->activeInHierarchy() ? "the object is active" : "the object is inactive";
    return false;
  }
  if (what == "text") {
    if (words.size() != 4) return ScriptWords::Usage(reason, "expect text PATH \"TEXT\"");
    const GameObject* object = SceneQuery::Find(engine_, words[2]);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    if (text == nullptr) {
      reason = object == nullptr ? "no object at this path" : "the object has no text";
      return false;
    }
    if (text->text == words[3]) return true;
    reason = "the text is \"" + text->text + "\"";
    return false;
  }
  if (what == "pref") return ExpectPref(words, reason);
  if (what == "log") {
    if (words.size() != 3) return ScriptWords::Usage(reason, "expect log \"TEXT\"");
    return ExpectLog(words[2], true, reason);
  }
  if (what == "no") {
    if (words.size() != 4 || words[2] != "log") return ScriptWords::Usage(reason, "expect no log \"TEXT\"");
    return ExpectLog(words[3], false, reason);
  }
  if (what == "timescale") {
    double expected = 0.0;
    if (words.size() != 3 || !ScriptWords::ParseNumber(words[2], expected)) return ScriptWords::Usage(reason, "expect timescale X");
    if (std::fabs(Time::timeScale() - expected) < 1e-4) return true;
    reason = "the time scale is " + std::to_string(Time::timeScale());
    return false;
  }
  reason = "unknown expectation";
  return false;
}

bool ScriptConsole::ExpectPref(const Words& words, std::string& reason) const {
  if (words.size() != 4) return ScriptWords::Usage(reason, "expect pref KEY VALUE");
  const std::string& key = words[2];
  if (!PlayerPrefs::HasKey(key)) {
    reason = "\"" + key + "\" is not stored";
    return false;
  }
  // A string read of an integer key gives the default, so an impossible
  // default tells the two types apart.
  static const std::string kNotText = std::string("\x01not text\x01");
  const std::string text = PlayerPrefs::GetString(key, kNotText);
  const std::string stored = text != kNotText ? text : std::to_string(PlayerPrefs::GetInt(key));
  if (stored == words[3]) return true;
  reason = "\"" + key + "\" holds \"" + stored + "\"";
  return false;
}

bool ScriptConsole::SetPref(const Words& words, std::string& reason) {
  if (words.size() != 5 || words[1] != "pref" || (words[2] != "int" && words[2] != "string")) {
    return ScriptWords::Usage(reason, "set pref int|string KEY VALUE");
  }
  if (words[2] == "string") {
    PlayerPrefs::SetString(words[3], words[4]);
    return true;
  }
  int value = 0;
  if (!ScriptWords::ParseInt(words[4], value)) {
    reason = "\"" + words[4] + "\" is not a 32-bit integer";
    return false;
  }
  PlayerPrefs::SetInt(words[3], value);
  return true;
}

bool ScriptConsole::Key(const Words& words, std::string& reason) {
  if (words.size() != 3 || (words[2] != "down" && words[2] != "up")) return ScriptWords::Usage(reason, "key NAME down|up");
  const KeyCode key = KeyCodeFromName(words[1]);
  if (key == KeyCode::None) {
    reason = "unknown key";
    return false;
  }
  if (words[2] == "down") {
    Input::Press(key);
  } else {
    Input::Release(key);
  }
  return true;
}

bool ScriptConsole::ExpectLog(std::string_view text, bool present, std::string& reason) const {
  const auto lines = log_.Lines();
  bool found = false;
  for (std::size_t i = mark_; i < lines.size() && !found; ++i) found = lines[i].text.find(text) != std::string::npos;
  if (found == present) return true;
  reason = present ? "no log line since the mark holds it" : "a log line since the mark holds it";
  return false;
}

}  // namespace platform

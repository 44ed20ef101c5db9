/*
 * Gives scripts their general commands: running frames, clicking, pressing keys, and checking the
 * scene, texts, preferences, log and time scale. Each handler gets the command split into words,
 * command words included and quoted text as one word, and checks the count before it reads any by
 * index. Waiting is counted in frames run through runFrames_, not in clock time. The log checks
 * share mark_, which MarkLog moves forward so that only later lines count.
 */
#include "platform/script/CoreScriptCommands.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/SceneQuery.h"
#include "platform/script/ScriptWords.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Turns a script's seconds into frames: 0.5 seconds are 30 frames. With the longest wait below,
// the most one command can run is 216000, which fits an int.
constexpr int kFramesPerSecond = 60;
// Longest wait a script may ask for; a typo like "wait 60000" should not hang CI.
constexpr double kMaxWaitSeconds = 3600.0;

}  // namespace

std::vector<ScriptCommand> CoreScriptCommands::Commands() {
  using Self = CoreScriptCommands;
  // The number of words in a form is what its handler tests for: "wait for log" with its text and
  // seconds makes 5.
  return {
      Row("wait", "wait SECONDS", &Self::Wait),
      Row("wait for log", "wait for log \"TEXT\" SECONDS", &Self::WaitForLog),
      Row("frames", "frames N", &Self::Frames),
      Row("click", "click PATH", &Self::Click),
      Row("expect scene", "expect scene NAME", &Self::ExpectScene),
      Row("expect active|inactive", "expect active|inactive PATH", &Self::ExpectActive),
      Row("expect text", "expect text PATH \"TEXT\"", &Self::ExpectText),
      Row("expect pref", "expect pref KEY VALUE", &Self::ExpectPref),
      Row("set pref int|string", "set pref int|string KEY VALUE", &Self::SetPref),
      Row("save prefs", "save prefs", &Self::SavePrefs),
      Row("mark log", "mark log", &Self::MarkLog),
      Row("expect log", "expect log \"TEXT\"", &Self::ExpectLog),
      Row("expect no log", "expect no log \"TEXT\"", &Self::ExpectNoLog),
      Row("key", "key NAME down|up", &Self::Key),
      Row("expect timescale", "expect timescale X", &Self::ExpectTimeScale),
      Row("quit", "quit", &Self::Quit),
  };
}

bool CoreScriptCommands::Wait(const Words& words, std::string& /*reason*/) {
  double seconds = 0.0;
  if (words.size() != 2 || !ScriptWords::ParseNumber(words[1], seconds) || seconds < 0.0 || seconds > kMaxWaitSeconds) {
    return false;
  }
  // Rounded to the nearest frame, so 0.01 seconds (0.6 frames) runs one frame and 0.008 (0.48)
  // runs none.
  runFrames_(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  return true;
}

// Frames outrun an outside service (a local web server in another process),
// so each frame without the line also hands that process a moment of the
// machine; the game-time bound still ends a wait that never comes.
bool CoreScriptCommands::WaitForLog(const Words& words, std::string& reason) {
  double seconds = 0.0;
  if (words.size() != 5 || !ScriptWords::ParseNumber(words[4], seconds) || seconds < 0.0 || seconds > kMaxWaitSeconds) {
    return false;
  }
  const long frames = std::lround(seconds * kFramesPerSecond);
  // Takes the reason of each early miss, so `reason` stays untouched if the line turns up later.
  std::string notYet;
  for (long frame = 0; frame < frames; ++frame) {
    // Looked for before a frame is run, so a line already logged since the mark ends the wait at
    // once.
    if (LogHolds(words[3], true, notYet)) return true;
    runFrames_(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last frame may have logged the line, so it takes one more look. With a wait of 0 seconds
  // this is the only one.
  return LogHolds(words[3], true, reason);
}

bool CoreScriptCommands::Frames(const Words& words, std::string& /*reason*/) {
  int frames = 0;
  // Held to the same bound as the waits: at most 3600 × 60 = 216000 frames.
  if (words.size() != 2 || !ScriptWords::ParseInt(words[1], frames) || frames < 0 ||
      frames > kMaxWaitSeconds * kFramesPerSecond) {
    return false;
  }
  runFrames_(frames);
  return true;
}

bool CoreScriptCommands::Click(const Words& words, std::string& reason) {
  if (words.size() != 2) return false;
  // SceneQuery::Click finds the target, and is given `reason` to fill.
  return SceneQuery::Click(engine_, words[1], &reason);
}

bool CoreScriptCommands::ExpectScene(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  const std::string& open = engine_.activeScene().name();
  if (open == words[2]) return true;
  reason = "the open scene is \"" + open + "\"";
  return false;
}

bool CoreScriptCommands::ExpectActive(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  const GameObject* object = SceneQuery::Find(engine_, words[2]);
  if (object == nullptr) {
    reason = "no object at this path";
    return false;
  }
  // Compares the state in the hierarchy, so an object under an inactive parent counts as inactive.
  // Any word but "active" asks for inactive.
  if (object->activeInHierarchy() == (words[1] == "active")) return true;
  reason = object->activeInHierarchy() ? "the object is active" : "the object is inactive";
  return false;
}

bool CoreScriptCommands::ExpectText(const Words& words, std::string& reason) {
  if (words.size() != 4) return false;
  const GameObject* object = SceneQuery::Find(engine_, words[2]);
  // A missing object and an object without a Text both end up null here; the reason below tells
  // them apart.
  const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
  if (text == nullptr) {
    reason = object == nullptr ? "no object at this path" : "the object has no text";
    return false;
  }
  // The whole text must match exactly, upper and lower case and spaces included.
  if (text->text == words[3]) return true;
  reason = "the text is \"" + text->text + "\"";
  return false;
}

bool CoreScriptCommands::ExpectPref(const Words& words, std::string& reason) {
  if (words.size() != 4) return false;
  const std::string& key = words[2];
  // Checked first, so that a key never stored is reported as such and not compared as some default
  // value.
  if (!PlayerPrefs::HasKey(key)) {
    reason = "\"" + key + "\" is not stored";
    return false;
  }
  const bool isText = PlayerPrefs::KindOf(key) == PreferenceStore::Kind::Text;
  // Numbers are compared as text: a stored 7 matches "7" but not "07".
  const std::string stored = isText ? PlayerPrefs::GetString(key) : std::to_string(PlayerPrefs::GetInt(key));
  if (stored == words[3]) return true;
  reason = "\"" + key + "\" holds \"" + stored + "\"";
  return false;
}

bool CoreScriptCommands::SetPref(const Words& words, std::string& reason) {
  if (words.size() != 5) return false;
  // "string" stores the word as it is; any other kind goes the integer way below.
  if (words[2] == "string") {
    PlayerPrefs::SetString(words[3], words[4]);
    return true;
  }
  int value = 0;
  // Parsed before anything is stored, so a bad number leaves the old value in place.
  if (!ScriptWords::ParseInt(words[4], value)) {
    reason = "\"" + words[4] + "\" is not a 32-bit integer";
    return false;
  }
  PlayerPrefs::SetInt(words[3], value);
  return true;
}

bool CoreScriptCommands::SavePrefs(const Words& words, std::string& reason) {
  if (words.size() != 2) return false;
  // SetPref does not save by itself; a script that needs its changes stored must use this command.
  if (PlayerPrefs::Save()) return true;
  reason = "the store could not save (the log says why); the changes stay in memory";
  return false;
}

bool CoreScriptCommands::MarkLog(const Words& words, std::string& /*reason*/) {
  if (words.size() != 2) return false;
  // Remembers how many lines there are now, which is the index of the next one: with 12 lines
  // logged, later checks start at lines[12].
  mark_ = log_.Lines().size();
  return true;
}

bool CoreScriptCommands::ExpectLog(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  return LogHolds(words[2], true, reason);
}

bool CoreScriptCommands::ExpectNoLog(const Words& words, std::string& reason) {
  if (words.size() != 4) return false;
  return LogHolds(words[3], false, reason);
}

bool CoreScriptCommands::Key(const Words& words, std::string& reason) {
  if (words.size() != 3 || (words[2] != "down" && words[2] != "up")) return false;
  const KeyCode key = KeyCodeFromName(words[1]);
  // KeyCode::None stands for a name that is not known, so it cannot be pressed from a script.
  if (key == KeyCode::None) {
    reason = "unknown key";
    return false;
  }
  if (words[2] == "down") {
    // The key stays down over the frames that follow until a "key NAME up" releases it.
    Input::Press(key);
  } else {
    Input::Release(key);
  }
  return true;
}

bool CoreScriptCommands::ExpectTimeScale(const Words& words, std::string& reason) {
  double expected = 0.0;
  if (words.size() != 3 || !ScriptWords::ParseNumber(words[2], expected)) return false;
  // Allows for rounding: with 0.5 expected, 0.50005 passes and 0.501 does not.
  if (std::fabs(Time::timeScale() - expected) < 1e-4) return true;
  reason = "the time scale is " + std::to_string(Time::timeScale());
  return false;
}

bool CoreScriptCommands::Quit(const Words& words, std::string& /*reason*/) {
  if (words.size() != 1) return false;
  // Only sets a flag; the script is not stopped from in here.
  quit_ = true;
  return true;
}

// Searches the lines from mark_ on for `text` as a plain part of a line, case included, and
// succeeds when the result agrees with `present`. So one search serves ExpectLog, ExpectNoLog and
// WaitForLog. `reason` is written only on failure.
bool CoreScriptCommands::LogHolds(std::string_view text, bool present, std::string& reason) const {
  const auto lines = log_.Lines();
  bool found = false;
  // Stops at the first hit. With no lines after the mark the loop does not run, so a check for
  // absence passes and one for presence fails.
  for (std::size_t i = mark_; i < lines.size() && !found; ++i) found = lines[i].text.find(text) != std::string::npos;
  if (found == present) return true;
  reason = present ? "no log line since the mark holds it" : "a log line since the mark holds it";
  return false;
}

}  // namespace platform

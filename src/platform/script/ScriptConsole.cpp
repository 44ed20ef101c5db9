/*
 * Reads script lines, splits them into words and hands each to the command row whose verb fits
 * best. Run loops over the lines, Execute handles one and prints its result, and Dispatch finds
 * the row and calls its handler. The rows come from the built-in sets first and from Extend later,
 * and they point back into those sets. A failed line ends the run with false, while quit or Stop
 * ends it early with true.
 */
#include "platform/script/ScriptConsole.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "platform/core/Debug.h"
#include "platform/script/AdScriptCommands.h"
#include "platform/script/CoreScriptCommands.h"
#include "platform/script/GameplayScriptCommands.h"
#include "platform/script/ScriptWords.h"

namespace platform {
namespace {

// How many leading words of `words` the verb names; 0 when it does not fit.
std::size_t VerbMatch(std::string_view verb, const ScriptCommand::Words& words) {
  std::vector<std::string> verbWords;
  std::string unused;
  ScriptWords::Split(verb, verbWords, unused);
  // A line shorter than the verb cannot name it; extra words are left for the handler.
  if (verbWords.size() > words.size()) return 0;
  for (std::size_t i = 0; i < verbWords.size(); ++i) {
    bool fits = false;
    std::string_view choices = verbWords[i];
    while (!fits) {
      const std::size_t bar = choices.find('|');
      // Tries each alternative in turn. For "moved|still" against "still", "moved" fails, the view
      // moves past the bar, and "still" fits. With no bar left, substr takes the whole rest.
      fits = choices.substr(0, bar) == words[i];
      if (bar == std::string_view::npos) break;
      choices.remove_prefix(bar + 1);
    }
    if (!fits) return 0;
  }
  return verbWords.size();
}

std::string_view FirstWord(std::string_view verb) { return verb.substr(0, verb.find(' ')); }

// No command comes near this; a longer line is a wrong file (a device, a binary), not a script.
constexpr std::size_t kMaxLineLength = 4096;

enum class LineRead { kLine, kEnd, kTooLong };

// Reads up to the next newline, but never more than kMaxLineLength characters,
// so a file with an endless line cannot grow memory without bound.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::int_type c = 0;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    if (c == '\n') return LineRead::kLine;
    // Tested before the character is added, so a line of exactly 4096 characters still passes when
    // a newline or the end follows.
    if (line.size() == kMaxLineLength) return LineRead::kTooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts as a line; the next call then finds nothing and
  // reports the end.
  return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

}  // namespace

ScriptConsole::ScriptConsole(Engine& engine, RunFrames runFrames, std::ostream& out)
    : out_(out),
      core_(std::make_unique<CoreScriptCommands>(engine, runFrames)),
      ads_(std::make_unique<AdScriptCommands>()),
      gameplay_(std::make_unique<GameplayScriptCommands>(engine, runFrames)) {
  // The order matters when two verbs match equally well, since Find keeps the earlier row.
  for (ScriptCommands* set : std::initializer_list<ScriptCommands*>{core_.get(), ads_.get(), gameplay_.get()}) {
    for (ScriptCommand& command : set->Commands()) commands_.push_back(std::move(command));
  }
}

// Defined here, where the set classes are complete; the header only declares them, and unique_ptr
// needs the full type to delete one.
ScriptConsole::~ScriptConsole() = default;

bool ScriptConsole::quitRequested() const { return stopped_ || core_->quitRequested(); }

void ScriptConsole::Extend(ScriptCommands& commands) {
  for (ScriptCommand& command : commands.Commands()) commands_.push_back(std::move(command));
}

std::vector<std::string> ScriptConsole::Usages() const {
  std::vector<std::string> usages;
  for (const ScriptCommand& command : commands_) usages.push_back(command.usage);
  return usages;
}

bool ScriptConsole::RunFile(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script) {
    out_ << "FAIL cannot read script " << file.string() << "\n";
    return false;
  }
  return Run(script, file.string());
}

bool ScriptConsole::Run(std::istream& script, std::string_view source) {
  std::string line;
  int number = 0;
  // Asked before each read, so lines after a quit are not even read.
  while (!quitRequested()) {
    const LineRead read = ReadLine(script, line);
    if (read == LineRead::kEnd) break;
    ++number;
    if (read == LineRead::kTooLong) {
      out_ << "FAIL " << Debug::Escape(source) << " line " << number << " is longer than " << kMaxLineLength
           << " characters\n";
      return false;
    }
    // Drops the carriage return of a Windows line ending, which would otherwise stick to the last
    // word.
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
    out_ << "FAIL " << Debug::Escape(line) << ": " << Debug::Escape(reason) << "\n";
    return false;
  }
  if (words.empty() || words[0].starts_with('#')) return true;
  if (!Dispatch(words, reason)) {
    out_ << "FAIL " << Debug::Escape(line) << ": " << Debug::Escape(reason) << "\n";
    return false;
  }
  // Stop can be called while the handler runs frames. The line is then reported as stopped instead
  // of ok, but still counts as passed, and Run ends at its next check.
  if (stopped_) {
    out_ << "stopped " << Debug::Escape(line) << ": the run ended under it\n";
    out_.flush();
    return true;
  }
  out_ << "ok " << Debug::Escape(line) << "\n";
  out_.flush();
  return true;
}

const ScriptCommand* ScriptConsole::Find(const Words& words) const {
  const ScriptCommand* best = nullptr;
  std::size_t bestLength = 0;
  for (const ScriptCommand& command : commands_) {
    const std::size_t length = VerbMatch(command.verb, words);
    // Strictly greater, so a verb that does not fit, with length 0, is never picked, and the first
    // row wins a tie.
    if (length > bestLength) {
      best = &command;
      bestLength = length;
    }
  }
  return best;
}

bool ScriptConsole::Dispatch(const Words& words, std::string& reason) const {
  if (const ScriptCommand* command = Find(words)) {
    if (command->handler(words, reason)) return true;
    // An empty reason means that the words did not fit, so the row's usage is given instead.
    if (reason.empty()) ScriptWords::Usage(reason, command->usage);
    return false;
  }
  // A known first word with the rest unknown: the usages that start with it.
  std::string usages;
  // For "expect-player jumped" no row fits, but both expect-player rows share the first word, so
  // both usages are joined with a comma.
  for (const ScriptCommand& command : commands_) {
    if (FirstWord(command.verb) != words[0]) continue;
    usages += (usages.empty() ? "" : ", ") + command.usage;
  }
  if (usages.empty()) {
    reason = "unknown command";
    return false;
  }
  return ScriptWords::Usage(reason, usages);
}

}  // namespace platform

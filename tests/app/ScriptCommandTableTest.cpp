// The README's script command table lists exactly the commands the console
// runs: every row of every command set, the window's included.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopScriptCommands.h"
#include "platform/script/ScriptConsole.h"
#include "support/TestEngine.h"

namespace {

// The usages in the first column of the table under "| command |", `\|` read as `|`.
std::vector<std::string> ReadmeUsages() {
  // If the file can't be opened, the loop reads nothing and the result is empty, which the caller
  // asserts against.
  std::ifstream readme(std::string(HUNT_SOURCE_DIR) + "/README.md");
  std::vector<std::string> usages;
  std::string line;
  bool inTable = false;
  while (std::getline(readme, line)) {
    if (line.starts_with("| command |")) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    // The first line without a leading pipe ends the table, so later tables aren't read.
    if (!line.starts_with("|")) break;
    std::string cell;
    // Starts after the leading pipe and stops at the next unescaped one. In "| `set pref
    // int\|string KEY VALUE` | ..." the backslash is skipped and its pipe kept, so the cell holds
    // the usage as the console prints it.
    for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
      cell += line[i];
    }
    // Takes each backquoted piece, so a cell with two usages yields both, and a row without
    // backquotes, such as a dashed separator, yields none.
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
      const std::size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      usages.push_back(cell.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return usages;
}

// Looks one way only, so the test calls it twice with the lists swapped to find differences on
// either side. The result is one indented line per missing usage, or empty if there are none.
std::string Missing(const std::vector<std::string>& from, const std::vector<std::string>& in) {
  std::string missing;
  for (const std::string& usage : from) {
    if (std::find(in.begin(), in.end(), usage) == in.end()) missing += "\n  " + usage;
  }
  return missing;
}

TEST(ScriptCommandTable, TheReadmeListsEveryCommandAndNoOther) {
  testsupport::TestEngine t;
  std::ostringstream out;
  platform::ScriptConsole console(t.engine, [&t](int frames) { t.Tick(frames); }, out);
  // The window's commands are only listed here, never executed, so null pointers are enough.
  app::DesktopScriptCommands window(nullptr, nullptr);
  // Must come before Usages(), or the window's rows would be absent from the list compared with
  // the README.
  console.Extend(window);

  const std::vector<std::string> code = console.Usages();
  const std::vector<std::string> readme = ReadmeUsages();
  ASSERT_FALSE(readme.empty()) << "no command table found in the README";
  EXPECT_EQ(Missing(code, readme), "") << "commands the README does not list";
  EXPECT_EQ(Missing(readme, code), "") << "README rows no command set has";
}

TEST(ScriptCommandTable, ALineThatDoesNotFitPrintsTheCommandsUsage) {
  testsupport::TestEngine t;
  std::ostringstream out;
  platform::ScriptConsole console(t.engine, [&t](int frames) { t.Tick(frames); }, out);
  struct Case {
    const char* line;
    const char* printed;
  };
  // The lines go wrong in different ways: a missing argument, a type that isn't offered (float),
  // and an extra word that isn't an allowed option (now).
  for (const Case& c : {Case{"hold W", "usage: hold KEY SECONDS"}, Case{"expect scene", "usage: expect scene NAME"},
                        Case{"set pref float X 1", "usage: set pref int|string KEY VALUE"},
                        Case{"ads close now", "usage: ads close [noreward]"}}) {
    // Empties the stream, so a usage printed for an earlier case can't satisfy this one.
    out.str("");
    EXPECT_FALSE(console.Execute(c.line));
    EXPECT_NE(out.str().find(c.printed), std::string::npos) << c.line << " printed: " << out.str();
  }
}

}  // namespace

/*
 * Checks how a script is split into words, run line by line and reported. The fixture opens a
 * scene of simple UI objects and gives the console a callback that ticks the test engine, so
 * waiting commands advance simulated frames and frameCount tells how long they took. Run feeds a
 * whole script through a string stream; the console writes its ok and failure lines to out, which
 * the tests search. The log mark belongs to the console and outlives a single Run, so later
 * scripts in the same test continue from it.
 */
#include "platform/script/ScriptConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/ScriptWords.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

TEST(ScriptWords, SplitsOnSpacesAndKeepsQuotedWordsWhole) {
  std::vector<std::string> words;
  std::string error;
  // The double space before A/B adds no word, and the escaped quotes stay inside their word
  // without ending it.
  ASSERT_TRUE(platform::ScriptWords::Split(R"(expect text  A/B "Hello, \"you\"" "")", words, error));
  EXPECT_EQ(words, (std::vector<std::string>{"expect", "text", "A/B", "Hello, \"you\"", ""}));
  // A quote that is still open at the end of the line makes the split fail.
  EXPECT_FALSE(platform::ScriptWords::Split(R"(expect scene "Main)", words, error));
}

// A scene with a button that counts clicks, a disabled button and a text.
class ScriptConsoleTest : public ::testing::Test {
 protected:
  ScriptConsoleTest() : console(t.engine, [this](int frames) { t.Tick(frames); }, out) {
    t.engine.SetBuildList({{"Main Menu", [this] {
                              platform::GameObject& canvas = *platform::GameObject::Create("Canvas");
                              auto& go = platform::GameObject::Create("Go", &canvas)->AddComponent<platform::Button>();
                              go.AddListener([this] { ++clicks; });
                              platform::GameObject::Create("Off", &canvas)->AddComponent<platform::Button>().interactable =
                                  false;
                              platform::GameObject::Create("Hidden", &canvas)->SetActive(false);
                              platform::GameObject::Create("Label", &canvas)->AddComponent<platform::Text>().text =
                                  "Hello there";
                            }}});
    // No frame is ticked here, so the tests can compare frameCount with exact totals counted from
    // zero.
    t.engine.OpenScene(0);
  }

  bool Run(const std::string& script) {
    std::istringstream in(script);
    return console.Run(in);
  }

  testsupport::TestEngine t;
  std::ostringstream out;
  platform::ScriptConsole console;
  int clicks = 0;
};

TEST_F(ScriptConsoleTest, PassingCommandsEachPrintOk) {
  t.prefs.SetInt("firsttime", 1);
  t.prefs.SetString("Name", "two words");
  const std::string script =
      "# a comment\n"
      "\n"
      "expect scene \"Main Menu\"\n"
      "click Canvas/Go\n"
      "expect active Canvas/Go\n"
      "expect inactive Canvas/Hidden\n"
      "expect text Canvas/Label \"Hello there\"\n"
      "expect pref firsttime 1\n"
      "expect pref Name \"two words\"\n"
      "set pref int Count 42\n"
      "set pref string Word hi\n"
      "expect pref Count 42\n"
      "expect timescale 1\n"
      "frames 3\n"
      "wait 0.5\n";
  ASSERT_TRUE(Run(script)) << out.str();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(t.prefs.GetString("Word"), "hi");
  // frames 3 gives 3 and wait 0.5 gives 30, at 60 frames a second. The other commands advance no
  // frame, or the total would be higher.
  EXPECT_EQ(t.engine.frameCount(), 3 + 30);
  EXPECT_NE(out.str().find("ok click Canvas/Go\n"), std::string::npos);
}

TEST_F(ScriptConsoleTest, TheFirstFailureStopsTheScriptWithItsReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Each reason is a fragment of the printed message, so the wording around it may change. A
  // missing pref fails even against 0, which shows it is not read as a default, and 99999999999 is
  // past the 32-bit limit of 2147483647.
  for (const Case& c : {
           Case{"expect scene Elsewhere", "the open scene is \"Main Menu\""},
           Case{"click Canvas/Off", "not interactable"},
           Case{"click Canvas/Hidden", "not active"},
           Case{"click Canvas/Nothing", "no object"},
           Case{"expect active Canvas/Hidden", "inactive"},
           Case{"expect text Canvas/Label \"Bye\"", "the text is \"Hello there\""},
           Case{"expect pref Missing 0", "not stored"},
           Case{"set pref int X 99999999999", "not a 32-bit integer"},
           Case{"expect timescale 0", "time scale"},
           Case{"wait -1", "usage"},
           Case{"wait lots", "usage"},
           Case{"key Nope down", "unknown key"},
           Case{"dance", "unknown command"},
           Case{"expect scene \"Main", "closing quote"},
       }) {
    // Emptied for each case, otherwise a reason printed by an earlier case could satisfy this one.
    out.str("");
    // The click after the failing line is the probe: it would print its ok line and raise clicks
    // if the run went on.
    EXPECT_FALSE(Run(std::string(c.line) + "\nclick Canvas/Go\n")) << c.line;
    EXPECT_NE(out.str().find(c.reason), std::string::npos) << c.line << " printed: " << out.str();
    EXPECT_EQ(out.str().find("ok click Canvas/Go"), std::string::npos) << "ran past a failure: " << c.line;
  }
  EXPECT_EQ(clicks, 0);
}

// A stored value from outside (the feed's version) printed in a failure stays
// on its line and sends no escape sequence to the terminal.
TEST_F(ScriptConsoleTest, AFailureQuotingAValueFromOutsideIsPrintedEscaped) {
  t.prefs.SetString("Version", "9\x1b[2J\nok forged line");
  EXPECT_FALSE(Run("expect pref Version 1\n"));
  const std::string printed = out.str();
  EXPECT_NE(printed.find(R"("9\x1b[2J\nok forged line")"), std::string::npos) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;  // the failure and its line number
  EXPECT_EQ(printed.find('\x1b'), std::string::npos);
}

TEST_F(ScriptConsoleTest, LogExpectationsLookOnlyPastTheMark) {
  platform::Debug::Log("before the mark");
  // Before a mark is set the search covers the earlier log too, so the first expectation passes;
  // after it the same line no longer counts.
  EXPECT_TRUE(Run("expect log \"before the mark\"\nmark log\nexpect no log \"before the mark\"\n")) << out.str();
  platform::Debug::Log("after the mark");
  EXPECT_TRUE(Run("expect log \"after the mark\"\n")) << out.str();
  // The mark set by the first script still holds, so the line logged after it is found and this
  // expectation fails.
  EXPECT_FALSE(Run("expect no log \"after the mark\"\n"));
}

// A file that is no script (a device with no newline, a binary) must not grow
// one line without bound: past 4096 characters the run stops, naming the file and line.
TEST_F(ScriptConsoleTest, ALineTooLongStopsTheRunNamingTheFileAndLine) {
  const testsupport::TempDir dir;
  // Two characters and 4094 more make exactly 4096, the longest line that is still accepted.
  const std::string longest = "# " + std::string(4094, 'x');
  const std::filesystem::path fits = dir.Write("fits.hunt", longest + "\nclick Canvas/Go\n");
  EXPECT_TRUE(console.RunFile(fits)) << out.str();
  EXPECT_EQ(clicks, 1);

  out.str("");
  // One more x makes 4097 with no newline to end it. The first line is run before the second is
  // read as too long, which is why clicks goes from 1 to 2.
  const std::filesystem::path endless = dir.Write("endless.hunt", "click Canvas/Go\n" + longest + "x");
  EXPECT_FALSE(console.RunFile(endless));
  EXPECT_NE(out.str().find("FAIL " + endless.string() + " line 2 is longer than 4096 characters"), std::string::npos)
      << out.str();
  EXPECT_EQ(clicks, 2);
  EXPECT_LT(out.str().size(), 1000U) << "the long line itself is not echoed";
}

TEST_F(ScriptConsoleTest, QuitStopsBeforeTheRestOfTheScript) {
  // Quitting is a success, not a failure: the run returns true and the request is left for the
  // caller to read from quitRequested.
  EXPECT_TRUE(Run("quit\nclick Canvas/Go\n"));
  EXPECT_TRUE(console.quitRequested());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptConsoleTest, WaitRunsRealTimeFramesEvenWhileTimeIsFrozen) {
  platform::Time::SetTimeScale(0.0F);
  ASSERT_TRUE(Run("wait 2\nexpect timescale 0\n")) << out.str();
  // Two seconds at 60 frames a second. A wait counted in scaled time would never end at scale 0.
  EXPECT_EQ(t.engine.frameCount(), 120);
  EXPECT_FLOAT_EQ(platform::Time::time(), 0.0F);
}

TEST_F(ScriptConsoleTest, WaitForLogEndsAtTheLineOrFailsAtItsBound) {
  // An answer that arrives on the tenth frame, as a service's reply would.
  platform::ScriptConsole waiting(t.engine, [this](int frames) {
    t.Tick(frames);
    // The wait has to tick one frame at a time: a larger step could jump over frame 10, and the
    // line would never be logged.
    if (t.engine.frameCount() == 10) platform::Debug::Log("the answer came");
  }, out);
  std::istringstream arrives("wait for log \"the answer came\" 60\n");
  ASSERT_TRUE(waiting.Run(arrives)) << out.str();
  EXPECT_EQ(t.engine.frameCount(), 10);

  out.str("");
  // The bound of 0.5 seconds is 30 frames, so the count goes from 10 to 40 before the wait gives
  // up and the click is skipped.
  std::istringstream never("wait for log \"no such answer\" 0.5\nclick Canvas/Go\n");
  EXPECT_FALSE(waiting.Run(never));
  EXPECT_NE(out.str().find("no log line since the mark holds it"), std::string::npos) << out.str();
  EXPECT_EQ(t.engine.frameCount(), 10 + 30);
  EXPECT_EQ(clicks, 0);
}

}  // namespace

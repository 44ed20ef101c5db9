/*
 * Tests how settings are layered, converted and reported. Values come from a defaults file, a user
 * file, environment variables and Set, each overriding the ones before it. The tests write small
 * TOML files into a temporary folder, fill a map that stands in for the environment, and read
 * values back through the typed getters. A log capture in the fixture sees what the settings
 * report, so most tests check the number of warnings and errors as well as the value. The final
 * tests cover where the user file is looked for and what the shipped defaults contain.
 */
#include "support/TempDir.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Names the folder prefix once, so the fixture can hold a folder as a plain member without
// constructor arguments.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("hunt-settings") {}
};


// Settings whose environment is a map the test fills, never the process's.
class SettingsTest : public ::testing::Test {
 protected:
  // The lookup keeps a pointer to the fixture and reads the map when it is called, so a test may
  // add variables after making the Settings. The text it returns belongs to the map entry and
  // lasts until that entry changes. An unset name gives null, which differs from one set to empty
  // text.
  Settings MakeSettings() {
    return Settings([this](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  }

  // Adds the comparison itself, which counts as 1 when the level matches and 0 otherwise.
  std::size_t Warnings() const {
    std::size_t count = 0;
    for (const auto& line : capture.Lines()) count += line.level == LogLevel::Warning;
    return count;
  }
  std::size_t Errors() const {
    std::size_t count = 0;
    for (const auto& line : capture.Lines()) count += line.level == LogLevel::Error;
    return count;
  }

  std::map<std::string, std::string> env;
  TempDir dir;
  // Fresh for each test, as the whole fixture is, so the counts above never include lines from
  // another test.
  LogCapture capture;
};

// Each key is defined in one layer more than the key before it, so the value read names the
// highest layer that holds it. For example, layer.env is in both files and in the environment and
// must read "env", while layer.set is in all four and must read "set".
TEST_F(SettingsTest, EachLayerOverridesTheOnesBelowIt) {
  const auto defaults = dir.Write("defaults.toml", R"([layer]
only_default = "default"
user = "default"
env = "default"
set = "default"
)");
  const auto user = dir.Write("user.toml", R"([layer]
user = "user"
env = "user"
set = "user"
)");
  env["HUNT_LAYER_ENV"] = "env";
  env["HUNT_LAYER_SET"] = "env";
  env["HUNT_LAYER_ONLY_ENV"] = "env";
  Settings settings = MakeSettings();
  ASSERT_TRUE(settings.LoadDefaults(defaults));
  ASSERT_TRUE(settings.LoadUserFile(user));
  settings.Set("layer.set", "set");

  EXPECT_EQ(settings.GetString("layer.only_default", "fallback"), "default");
  EXPECT_EQ(settings.GetString("layer.user", "fallback"), "user");
  EXPECT_EQ(settings.GetString("layer.env", "fallback"), "env");
  EXPECT_EQ(settings.GetString("layer.set", "fallback"), "set");
  // No file mentions this key, so a variable alone is enough to define a setting.
  EXPECT_EQ(settings.GetString("layer.only_env", "fallback"), "env");
  EXPECT_EQ(settings.GetString("layer.absent", "fallback"), "fallback");
  EXPECT_TRUE(settings.Has("layer.only_env"));
  EXPECT_FALSE(settings.Has("layer.absent"));
  // Overriding a value is ordinary use and must not be reported.
  EXPECT_EQ(Warnings() + Errors(), 0u);
}

// The key "device.url-opener" has one dot, one dash and lower-case letters, so this single name
// exercises each part of the conversion, along with the HUNT_ prefix.
TEST_F(SettingsTest, EnvironmentNamesAreUpperCaseWithDotsAndDashesAsUnderscores) {
  env["HUNT_DEVICE_URL_OPENER"] = "my-opener";
  const Settings settings = MakeSettings();
  EXPECT_EQ(Settings::EnvironmentName("device.url-opener"), "HUNT_DEVICE_URL_OPENER");
  EXPECT_EQ(settings.GetString("device.url-opener"), "my-opener");
}

TEST_F(SettingsTest, AMissingUserFileIsNormalAndSilent) {
  Settings settings = MakeSettings();
  // Returns true although nothing was read: having no user file counts as success, unlike a
  // missing defaults file.
  EXPECT_TRUE(settings.LoadUserFile(dir.Path() / "absent.toml"));
  EXPECT_TRUE(capture.Lines().empty());
}

// The same absent file as in the test above, but the defaults are required, so loading fails and
// logs exactly one error.
TEST_F(SettingsTest, AMissingDefaultsFileIsAnError) {
  Settings settings = MakeSettings();
  EXPECT_FALSE(settings.LoadDefaults(dir.Path() / "absent.toml"));
  EXPECT_EQ(Errors(), 1u);
}

TEST_F(SettingsTest, AMalformedUserFileLogsItsPositionAndKeepsTheValuesLoadedBefore) {
  Settings settings = MakeSettings();
  ASSERT_TRUE(settings.LoadDefaults(dir.Write("defaults.toml", "[app]\nname = \"Default\"\n")));
  ASSERT_TRUE(settings.LoadUserFile(dir.Write("good.toml", "[app]\nname = \"Mine\"\n")));
  // The second "=" on the third line is the mistake. The name before it is well formed, so the
  // last check in this test also shows that no part of a broken file is taken over: app.name stays
  // "Mine", not "Other".
  const auto broken = dir.Write("broken.toml", "[app]\nname = \"Other\"\nlevel = = 3\n");

  EXPECT_FALSE(settings.LoadUserFile(broken));

  // Asserted rather than expected, because front() below needs at least one line.
  ASSERT_EQ(Errors(), 1u);
  const std::string line = capture.Lines().front().text;
  EXPECT_NE(line.find(broken.string()), std::string::npos) << line;
  EXPECT_NE(line.find("line 3"), std::string::npos) << line;
  EXPECT_NE(line.find("column"), std::string::npos) << line;
  EXPECT_EQ(settings.GetString("app.name"), "Mine");
}

// A settings file given as a pipe (or a device) would hold the start for ever.
TEST_F(SettingsTest, AUserFileThatIsAPipeIsRefusedNamingWhatItIs) {
  Settings settings = MakeSettings();
  const fs::path pipe = dir.Path() / "settings.toml";
  // Nobody writes to this pipe, so a plain blocking open for reading would never return. The
  // loader has to find out what kind of file it is before opening it that way.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(settings.LoadUserFile(pipe));
  ASSERT_EQ(Errors(), 1u);
  EXPECT_TRUE(capture.Contains("settings: cannot read " + pipe.string() + ": is not a plain file"))
      << capture.Lines().front().text;
}

// One bad value and the getter call that must refuse it. The getter is a function because each
// case reads a different type with a different fallback.
struct WrongTypeCase {
  const char* name;
  const char* fileLine;  // under [wrong]
  std::function<bool(const Settings&)> readsFallback;
};

TEST_F(SettingsTest, AValueOfTheWrongTypeGivesTheFallbackAndOneWarningNamingTheKey) {
  // Some of these values have the right type and are refused for their size. 99999999999 is a
  // valid TOML integer but does not fit a 32-bit int, whose largest value is 2147483647. 1e308 is
  // a finite double but lies above the limit of 600 passed to the getter. Out-of-range values give
  // the fallback; they are not clamped to the nearest limit.
  const std::vector<WrongTypeCase> cases = {
      {"string read as int", "key = \"twelve\"",
       [](const Settings& s) { return s.GetInt("wrong.key", 7) == 7; }},
      {"int too big for int", "key = 99999999999",
       [](const Settings& s) { return s.GetInt("wrong.key", 7) == 7; }},
      {"int read as string", "key = 12",
       [](const Settings& s) { return s.GetString("wrong.key", "fb") == "fb"; }},
      {"string read as double", "key = \"1.5\"",
       [](const Settings& s) { return s.GetDouble("wrong.key", 2.5) == 2.5; }},
      {"int read as bool", "key = 1", [](const Settings& s) { return s.GetBool("wrong.key", true); }},
      {"mixed array read as list", "key = [\"a\", 2]",
       [](const Settings& s) { return s.GetStringList("wrong.key", {"fb"}).front() == "fb"; }},
      {"string read as list", "key = \"a,b\"",
       [](const Settings& s) { return s.GetStringList("wrong.key", {"fb"}).front() == "fb"; }},
      {"date read as string", "key = 2024-01-01",
       [](const Settings& s) { return s.GetString("wrong.key", "fb") == "fb"; }},
      {"nan read as double", "key = nan", [](const Settings& s) { return s.GetDouble("wrong.key", 2.5) == 2.5; }},
      {"inf read as double", "key = -inf", [](const Settings& s) { return s.GetDouble("wrong.key", 2.5) == 2.5; }},
      {"double above its range", "key = 1e308",
       [](const Settings& s) { return s.GetDouble("wrong.key", 2.5, 0.1, 600.0) == 2.5; }},
      {"double below its range", "key = -1",
       [](const Settings& s) { return s.GetDouble("wrong.key", 2.5, 0.1, 600.0) == 2.5; }},
      {"int outside its range", "key = 900",
       [](const Settings& s) { return s.GetInt("wrong.key", 7, 0, 600) == 7; }},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // The capture lasts for the whole test, so without this the counts would add up from one case
    // to the next.
    capture.Clear();
    // A new object for each case, so no value from an earlier case remains loaded.
    Settings settings = MakeSettings();
    ASSERT_TRUE(settings.LoadDefaults(
        dir.Write("wrong.toml", std::string("[wrong]\n") + testCase.fileLine + "\n")));
    EXPECT_TRUE(testCase.readsFallback(settings));
    EXPECT_EQ(Warnings(), 1u);
    // Together with the warning count, this means the single warning is the line that names the
    // key.
    EXPECT_EQ(capture.Count("'wrong.key'"), 1u);
  }
}

TEST_F(SettingsTest, AnIntegerInAFileReadsAsADouble) {
  Settings settings = MakeSettings();
  // Written without a decimal point, which makes it an integer in TOML. Widening it to a double is
  // accepted silently, whereas reading the integer 12 as a string is refused.
  ASSERT_TRUE(settings.LoadDefaults(dir.Write("d.toml", "[tune]\nspeed = 3\n")));
  EXPECT_DOUBLE_EQ(settings.GetDouble("tune.speed"), 3.0);
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SettingsTest, EnvironmentTextIsReadAsTheRequestedType) {
  struct BoolCase {
    const char* text;
    bool expected;
  };
  for (const auto& [text, expected] : std::vector<BoolCase>{{"true", true},   {"false", false},
                                                            {"1", true},      {"0", false},
                                                            {"yes", true},    {"no", false},
                                                            {"YES", true},    {"False", false}}) {
    SCOPED_TRACE(text);
    env["HUNT_FLAG_ON"] = text;
    // The fallback is the opposite of the expected answer, so text that was not understood could
    // not pass by luck.
    EXPECT_EQ(MakeSettings().GetBool("flag.on", !expected), expected);
  }
  env["HUNT_NUM_INT"] = "-42";
  env["HUNT_NUM_REAL"] = "2.25";
  const Settings settings = MakeSettings();
  EXPECT_EQ(settings.GetInt("num.int"), -42);
  EXPECT_DOUBLE_EQ(settings.GetDouble("num.real"), 2.25);
  EXPECT_EQ(Warnings(), 0u);
}

// The log has to name the variable, since that is what the user must correct. "12abc" starts with
// a number but is refused as a whole, not read as 12.
TEST_F(SettingsTest, EnvironmentTextThatIsNotOfTheTypeGivesTheFallbackAndNamesTheVariable) {
  env["HUNT_NUM_INT"] = "12abc";
  env["HUNT_FLAG_ON"] = "maybe";
  const Settings settings = MakeSettings();
  EXPECT_EQ(settings.GetInt("num.int", 5), 5);
  EXPECT_TRUE(settings.GetBool("flag.on", true));
  EXPECT_EQ(Warnings(), 2u);
  EXPECT_EQ(capture.Count("HUNT_NUM_INT"), 1u);
  EXPECT_EQ(capture.Count("HUNT_FLAG_ON"), 1u);
}

TEST_F(SettingsTest, StringListsComeFromTomlArraysAndCommaSeparatedText) {
  Settings settings = MakeSettings();
  ASSERT_TRUE(settings.LoadDefaults(
      dir.Write("d.toml", "[list]\nfile = [\"market\", \"fb\"]\nempty = []\n")));
  // Splitting at the commas gives " one", " two ", an empty piece and "three ". Each is trimmed
  // and the empty one is dropped, which leaves three entries.
  env["HUNT_LIST_ENV"] = " one, two ,,three ";
  settings.Set("list.set", "x,y");

  EXPECT_EQ(settings.GetStringList("list.file"), (std::vector<std::string>{"market", "fb"}));
  // An empty array is a value in its own right, so the fallback is not used.
  EXPECT_TRUE(settings.GetStringList("list.empty", {"fallback"}).empty());
  EXPECT_EQ(settings.GetStringList("list.env"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(settings.GetStringList("list.set"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SettingsTest, ASecretValueNeverAppearsInTheLog) {
  const std::string secret = "Zq7SecretPw";
  Settings settings = MakeSettings();
  ASSERT_TRUE(settings.LoadUserFile(dir.Write("user.toml", "[feed]\npassword = \"" + secret + "\"\n")));
  EXPECT_EQ(settings.GetString("feed.password"), secret);
  // Each of these three reads asks for the wrong type and logs a warning, which must describe the
  // problem without quoting the value.
  settings.GetInt("feed.password");
  settings.GetBool("feed.password");
  settings.GetStringList("feed.password");

  // The variable now overrides the file, so the next three reads go through the conversion of
  // environment text, another place where a value could slip into a message.
  env["HUNT_FEED_PASSWORD"] = secret;
  settings.GetInt("feed.password");
  settings.GetDouble("feed.password");
  settings.GetBool("feed.password");

  // Files broken right at the secret: the parser's own messages quote such text.
  const std::string numericSecret = "738214690553817264913";
  // Each text fails in its own way: a bare word, a word starting like "true", a hexadecimal prefix
  // with wrong digits, an unclosed string, a key defined twice, and a number of 21 digits, too
  // long for a 64-bit integer.
  for (const std::string& text : {"[feed]\npassword = " + secret + "\n",
                                  "[feed]\npassword = t" + secret + "\n",
                                  "[feed]\npassword = 0x" + secret + "\n",
                                  "[feed]\npassword = \"" + secret + "\n",
                                  "[feed]\n" + secret + " = 1\n" + secret + " = 2\n",
                                  "[feed]\npassword = " + numericSecret + "\n"}) {
    EXPECT_FALSE(settings.LoadUserFile(dir.Write("broken.toml", text)));
  }

  // Three wrong reads from the file and three from the environment make six warnings; the six
  // broken files make six errors. Exact counts show that every failure was reported, so the search
  // below has real lines to look through.
  EXPECT_EQ(Warnings(), 6u);
  EXPECT_EQ(Errors(), 6u);
  // The folder's random name may spell a piece by chance; only the rest of a line counts.
  const std::string folder = dir.Path().string();
  for (std::string line : capture.Texts()) {
    for (auto at = line.find(folder); at != std::string::npos; at = line.find(folder)) line.erase(at, folder.size());
    // The two-letter piece catches a message that quotes only the beginning of the secret.
    for (const std::string& piece : {secret, std::string("Zq"), numericSecret}) {
      EXPECT_EQ(line.find(piece), std::string::npos) << line;
    }
  }
}

TEST_F(SettingsTest, TheUserFileLivesInTheXdgConfigFolderElseInHome) {
  struct PathCase {
    std::map<std::string, std::string> vars;
    fs::path expected;
  };
  // An absolute XDG_CONFIG_HOME wins over HOME. A relative one is ignored, as if it were not set.
  // With neither variable there is no place to look, and the result is an empty path.
  const std::vector<PathCase> cases = {
      {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}}, "/cfg/hunt/settings.toml"},
      {{{"HOME", "/home/u"}}, "/home/u/.config/hunt/settings.toml"},
      {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/hunt/settings.toml"},
      {{}, ""},
  };
  // A named case, not a structured binding: Clang 14 cannot capture those.
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.expected.string());
    // Returns a pointer into the case's own map, which outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto it = c.vars.find(name);
      return it == c.vars.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(Settings::DefaultUserFilePath(lookup), c.expected);
  }
}

TEST_F(SettingsTest, TheShippedDefaultsLoadCleanlyAndHoldEveryKey) {
  Settings settings = MakeSettings();
  // Loads the real settings file from the folder given by the build, so renaming or emptying one
  // of the keys below makes this test fail.
  ASSERT_TRUE(settings.LoadDefaults(fs::path(HUNT_TEST_DATA_DIR) / "settings.toml"));

  for (const char* key :
       {"app.identifier", "app.name", "device.url_opener", "links.privacy_policy",
        "links.start_panel", "links.store_page", "links.developer_page",
        "links.facebook_page_app", "links.facebook_page_web", "feed.url"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(settings.Has(key));
    EXPECT_FALSE(settings.GetString(key).empty());
  }
  EXPECT_EQ(settings.GetStringList("device.app_link_schemes"),
            (std::vector<std::string>{"market", "fb"}));
  // The key must be present but hold an empty list. Has tells this apart from a missing key, for
  // which the getter would also return an empty list.
  EXPECT_TRUE(settings.Has("device.applications_dirs"));
  EXPECT_TRUE(settings.GetStringList("device.applications_dirs").empty());
  EXPECT_FALSE(settings.Has("feed.password"));
  // Checked last so that it covers the reads above as well as the load: a shipped value of the
  // wrong type would have left a warning.
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace platform

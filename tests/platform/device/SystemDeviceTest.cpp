/*
 * Runs SystemDevice against made-up surroundings: shell scripts as URL openers, temporary folders
 * as network and application folders, and lookup functions as the environment. Settings and
 * Options carry these into the device, and results are read from return values, captured log lines
 * and files the scripts write. An opener is a separate process, so tests that look at its output
 * poll for it. Two tests also change this process's real environment, with setenv, and take their
 * variables out again at the end.
 */
#include "support/TempDir.h"
#include "platform/device/SystemDevice.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/core/Settings.h"
#include "platform/device/UrlPolicy.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Fixes the folder's name prefix so that tests can write a plain TempDir. Inside this namespace
// the name hides testsupport::TempDir.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("hunt-device") {}
};


// A file that does not exist yet reads as an empty string, because the stream fails to open and
// nothing is copied. WaitForContent relies on that while the opener has not started writing.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for another process to finish writing `expected` into the file; the
// bound is generous and the loop ends as soon as the content matches.
std::string WaitForContent(const fs::path& file, const std::string& expected) {
  std::string content;
  for (int attempt = 0; attempt < 500; ++attempt) {
    content = ReadAll(file);
    if (content == expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // After 500 tries 10 ms apart, about five seconds, the last content read is returned as it is,
  // so the caller's EXPECT_EQ shows what was there instead.
  return content;
}

// Settings without any environment, so the machine's variables never leak in.
Settings QuietSettings() {
  return Settings([](const char*) -> const char* { return nullptr; });
}

// Makes the device read its interfaces from the given folder, so the result does not depend on the
// machine running the test.
SystemDevice::Options NetAt(const fs::path& netClassDir) {
  SystemDevice::Options options;
  options.netClassDir = netClassDir;
  return options;
}

// An opener that appends its argument count and arguments, one per line.
class RecordingOpener {
 public:
  RecordingOpener() {
    // The shell's printf repeats its format for each argument, so a call with one URL writes 1 and
    // then the URL. Output is appended, not replaced: a second run of the opener would show up as
    // extra lines.
    script_ = dir_.Write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" +
                                          Output().string() + "'\n");
    // The device starts the script as a program, which needs the execute permission.
    fs::permissions(script_, fs::perms::owner_all);
  }
  fs::path Output() const { return dir_.Path() / "arguments.txt"; }
  const fs::path& Script() const { return script_; }
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  fs::path script_;
};

// The variables are planted in this process's own environment, because that is what a child
// process would inherit.
TEST(SystemDeviceTest, TheOpenerRunsWithoutTheGamesVariablesAndWithoutAnySecret) {
  TempDir dir;
  const fs::path seen = dir.Path() / "environment.txt";
  // The listing goes to a .part file first and is then renamed within the same folder. The final
  // name therefore appears only when the content is complete, and the wait below can simply test
  // for existence.
  const fs::path script = dir.Write("opener.sh", "#!/bin/sh\nenv > '" + seen.string() + ".part' && mv '" +
                                                     seen.string() + ".part' '" + seen.string() + "'\n");
  fs::permissions(script, fs::perms::owner_all);
  const char* kPassword = "feed-pass-8c1f";
  struct Variable {
    const char* name;
    std::string value;
  };
  // COPIED has a name that gives nothing away and carries the password inside a longer value, so
  // dropping variables by name alone would not pass. HUNT_ANY_OTHER has a harmless value and must
  // go because of its prefix.
  const Variable planted[] = {{"HUNT_FEED_PASSWORD", kPassword}, {"HUNT_LINKS_PRIVACY_POLICY", "https://x.example/"},
                              {"GITHUB_TOKEN", "gh-token-value"}, {"AWS_SECRET_ACCESS_KEY", "aws-secret-value"},
                              {"MY_API_KEY", "api-key-value"}, {"COPIED", std::string("x") + kPassword},
                              {"HUNT_ANY_OTHER", "dropped-too"}};
  for (const Variable& variable : planted) setenv(variable.name, variable.value.c_str(), 1);
  setenv("XAUTHORITY", "/tmp/xauth-kept", 1);
  Settings settings = QuietSettings();
  settings.Set("device.url_opener", script.string());
  settings.Set("feed.password", kPassword);
  SystemDevice device(settings);

  ASSERT_TRUE(device.OpenURL("https://example.com/"));
  std::string environment;
  for (int attempt = 0; attempt < 500 && !fs::exists(seen); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  environment = ReadAll(seen);
  // The variables are removed before the checks, so a failing ASSERT below cannot leave them
  // behind for later tests.
  for (const Variable& variable : planted) unsetenv(variable.name);
  unsetenv("XAUTHORITY");

  // Most checks below expect text to be absent, and an empty listing would satisfy them. Finding
  // PATH first proves that the script ran and its output was read.
  ASSERT_NE(environment.find("PATH="), std::string::npos) << "the opener needs the ordinary environment";
  EXPECT_NE(environment.find("XAUTHORITY=/tmp/xauth-kept"), std::string::npos) << "a browser needs the display";
  EXPECT_EQ(environment.find(kPassword), std::string::npos) << environment;
  EXPECT_EQ(environment.find("HUNT_"), std::string::npos) << environment;
  for (const char* secret : {"gh-token-value", "aws-secret-value", "api-key-value"}) {
    EXPECT_EQ(environment.find(secret), std::string::npos) << secret;
  }
}

TEST(SystemDeviceTest, OpenUrlHandsTheWholeUrlToTheOpenerAsOneArgumentAndRunsNothingElse) {
  RecordingOpener opener;
  const fs::path canary = opener.Dir().Path();
  Settings settings = QuietSettings();
  settings.Set("device.url_opener", opener.Script().string());
  SystemDevice device(settings);
  LogCapture capture;
  // Each piece of shell syntax would create its own file if a shell ever interpreted the URL: the
  // semicolon, $(), the backticks and the redirection. ${IFS} takes the place of a space, since a
  // URL with a real space is refused before the opener is reached.
  const std::string url = "https://example.com/a;touch${IFS}" + (canary / "semicolon").string() +
                          ";?q=$(touch${IFS}" + (canary / "dollar").string() + ")&b=`touch${IFS}" +
                          (canary / "tick").string() + "`&c='x'&d=\"y\"&e=two%20words|cat&f=a>" +
                          (canary / "redirect").string();

  ASSERT_TRUE(device.OpenURL(url));

  EXPECT_EQ(WaitForContent(opener.Output(), "1\n" + url + "\n"), "1\n" + url + "\n");
  // These files are looked for only after the opener's output has arrived. Before that, their
  // absence would prove nothing.
  EXPECT_FALSE(fs::exists(canary / "semicolon"));
  EXPECT_FALSE(fs::exists(canary / "dollar"));
  EXPECT_FALSE(fs::exists(canary / "tick"));
  EXPECT_FALSE(fs::exists(canary / "redirect"));
  EXPECT_EQ(capture.Count("device: opened"), 1u);
}

TEST(SystemDeviceTest, RefusedUrlsAreLoggedAndNeverReachTheOpener) {
  RecordingOpener opener;
  Settings settings = QuietSettings();
  settings.Set("device.url_opener", opener.Script().string());
  settings.Set("device.app_link_schemes", "market,fb");
  SystemDevice device(settings);
  LogCapture capture;

  // The empty string and --help have no scheme at all; the latter would look like an option to an
  // opener. ftp is a well-formed scheme that is neither a web one nor in the configured list.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "",
                          "--help", "ftp://example.com/"}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(device.OpenURL(url));
  }
  EXPECT_EQ(capture.Count("device: refused to open"), 6u);

  // The one allowed URL after them is the only thing the opener ever saw.
  ASSERT_TRUE(device.OpenURL("market://details?id=x"));
  EXPECT_EQ(WaitForContent(opener.Output(), "1\nmarket://details?id=x\n"),
            "1\nmarket://details?id=x\n");
}

TEST(SystemDeviceTest, AMissingOpenerLogsAnErrorAndOpensNothing) {
  TempDir dir;
  // One opener is a full path with no file behind it, the other a bare program name. In both cases
  // the failure must be known by the time OpenURL returns, not just inside a child process.
  for (const std::string& opener :
       {(dir.Path() / "no-such-opener").string(), std::string("hunt-no-such-opener-anywhere")}) {
    SCOPED_TRACE(opener);
    Settings settings = QuietSettings();
    settings.Set("device.url_opener", opener);
    SystemDevice device(settings);
    LogCapture capture;
    EXPECT_FALSE(device.OpenURL("https://example.com/"));
    EXPECT_EQ(capture.Count("cannot start the URL opener"), 1u);
    EXPECT_FALSE(capture.Contains("device: opened"));
  }
}

// One network interface as Linux shows it under its class folder: a subfolder called name, holding
// the files operstate and flags.
struct Interface {
  std::string name;
  std::string operstate;
  std::string flags;
};

struct ReachabilityCase {
  const char* name;
  std::vector<Interface> interfaces;
  NetworkReachability expected;
};

TEST(SystemDeviceTest, ReachabilityFollowsTheInterfacesThatAreUp) {
  // In Linux's interface flags 0x1 means up, 0x8 loopback and 0x40 running. Loopback is up here
  // with 0x9 and still must not count as a connection.
  const Interface lo{"lo", "unknown", "0x9"};
  // Point-to-point links report the state unknown, so their flags decide: 0x10d1 contains 0x41, up
  // and running, while 0x1090 has neither bit. With wlan0 and wwan0 both up the local network
  // wins, although the modem is listed first.
  const std::vector<ReachabilityCase> cases = {
      {"only loopback", {lo}, NetworkReachability::NotReachable},
      {"wired up", {lo, {"eth0", "up", "0x1003"}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wired down, modem up", {lo, {"eth0", "down", "0x1002"}, {"wwan0", "up", "0x1003"}},
       NetworkReachability::ReachableViaCarrierDataNetwork},
      {"point-to-point running", {lo, {"ppp0", "unknown", "0x10d1"}},
       NetworkReachability::ReachableViaCarrierDataNetwork},
      {"point-to-point configured but not running", {lo, {"ppp0", "unknown", "0x1090"}},
       NetworkReachability::NotReachable},
      {"wireless and modem up", {lo, {"wwan0", "up", "0x1003"}, {"wlan0", "up", "0x1003"}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"everything down", {lo, {"eth0", "down", "0x1002"}, {"wwan0", "dormant", "0x1002"}},
       NetworkReachability::NotReachable},
      {"no interfaces at all", {}, NetworkReachability::NotReachable},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    TempDir sys;
    // Created explicitly because the case without interfaces writes no files. It then tests an
    // empty folder, which is different from the missing one in the next test.
    fs::create_directories(sys.Path() / "net");
    for (const auto& interface : testCase.interfaces) {
      // The kernel ends these files with a newline, so the device has to cope with one after the
      // value.
      sys.Write(fs::path("net") / interface.name / "operstate", interface.operstate + "\n");
      sys.Write(fs::path("net") / interface.name / "flags", interface.flags + "\n");
    }
    const SystemDevice device(QuietSettings(), NetAt(sys.Path() / "net"));
    EXPECT_EQ(device.Reachability(), testCase.expected);
  }
}

TEST(SystemDeviceTest, AMissingNetworkFolderMeansNotReachable) {
  TempDir sys;
  const SystemDevice device(QuietSettings(), NetAt(sys.Path() / "absent"));
  EXPECT_EQ(device.Reachability(), NetworkReachability::NotReachable);
}

TEST(SystemDeviceTest, AnAppIsInstalledWhenItsDesktopFileIsInAnApplicationsFolder) {
  TempDir dir;
  dir.Write("apps/com.example.social.desktop", "[Desktop Entry]\n");
  // This file and sub/inner.desktop really exist. If an id were just joined to the folder as a
  // path, ../outside and sub/inner would be found, so a false answer for them has to come from the
  // id itself being refused.
  dir.Write("outside.desktop", "[Desktop Entry]\n");
  dir.Write("apps/sub/inner.desktop", "[Desktop Entry]\n");
  Settings settings = QuietSettings();
  settings.Set("device.applications_dirs", (dir.Path() / "apps").string());
  const SystemDevice device(settings);
  LogCapture capture;

  EXPECT_TRUE(device.IsAppInstalled("com.example.social"));
  EXPECT_FALSE(device.IsAppInstalled("com.example.other"));
  for (const char* hostile : {"../outside", "..", "sub/inner", "/etc/hostname", "", "a b",
                              "com.example.social\n", "com.example.social*", "~"}) {
    SCOPED_TRACE(hostile);
    EXPECT_FALSE(device.IsAppInstalled(hostile));
  }
  // One line for each of the nine ids in the loop. com.example.other adds none: it is well formed
  // and merely not installed.
  EXPECT_EQ(capture.Count("refused to look up an app id"), 9u);
}

TEST(SystemDeviceTest, ApplicationsFoldersFollowTheXdgDataFolders) {
  struct DirsCase {
    std::map<std::string, std::string> vars;
    std::vector<fs::path> expected;
  };
  // The first XDG_DATA_DIRS splits into /a, /b, relative and an empty piece, and only the two
  // absolute ones are kept. HOME is not used there because XDG_DATA_HOME is set. The second case
  // has HOME alone and gets the standard defaults, with the user's folder ahead of the shared
  // ones.
  const std::vector<DirsCase> cases = {
      {{{"XDG_DATA_HOME", "/data"}, {"XDG_DATA_DIRS", "/a:/b:relative:"}, {"HOME", "/home/u"}},
       {"/data/applications", "/a/applications", "/b/applications"}},
      {{{"HOME", "/home/u"}},
       {"/home/u/.local/share/applications", "/usr/local/share/applications",
        "/usr/share/applications"}},
  };
  // A named case, not a structured binding: Clang 14 cannot capture those.
  for (const DirsCase& c : cases) {
    SystemDevice::Options options;
    // The lookup returns pointers into the case's own map, which outlives the device built in this
    // round of the loop.
    options.getEnv = [&c](const char* name) -> const char* {
      const auto it = c.vars.find(name);
      return it == c.vars.end() ? nullptr : it->second.c_str();
    };
    const SystemDevice device(QuietSettings(), options);
    EXPECT_EQ(device.ApplicationsDirs(), c.expected);
  }
}

TEST(SystemDeviceTest, VersionComesFromTheBuildUnlessASettingGivesIt) {
  Settings settings = QuietSettings();
  settings.Set("app.identifier", "com.example.game");
  EXPECT_EQ(SystemDevice(settings).AppVersion(), HUNT_VERSION);
  EXPECT_EQ(SystemDevice(settings).AppIdentifier(), "com.example.game");
  // A new SystemDevice is built after the change, so the test does not depend on when a device
  // reads its settings.
  settings.Set("app.version", "9.9.9");
  EXPECT_EQ(SystemDevice(settings).AppVersion(), "9.9.9");
}

// A numeric locale with a decimal comma, built into the test's own folder.
TEST(SystemDeviceTest, TheDecimalSeparatorFollowsTheNumericLocaleTheEnvironmentNames) {
  TempDir locales;
  const std::string build = "localedef -i de_DE -f UTF-8 '" + (locales.path() / "de_DE.UTF-8").string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(build.c_str()), 0) << "localedef and the locale sources (package locales) are needed";
  // The C library itself reads LOCPATH to find compiled locales, so it must be in the real
  // environment. The variables that name the locale go through getEnv instead.
  ASSERT_EQ(setenv("LOCPATH", locales.path().c_str(), 1), 0);
  struct Case {
    std::map<std::string, std::string> vars;
    const char* expected;
  };
  // LC_ALL outranks LC_NUMERIC, so C with a German LC_NUMERIC still gives a point, and LANG counts
  // when neither is set. A locale that is not installed also ends in a point.
  const Case cases[] = {
      {{}, "."},
      {{{"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
      {{{"LANG", "de_DE.UTF-8"}}, ","},
      {{{"LC_ALL", "C"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "."},
      {{{"LC_NUMERIC", "xx_NOWHERE.UTF-8"}}, "."},
  };
  for (const Case& c : cases) {
    SystemDevice::Options options;
    options.getEnv = [&c](const char* name) -> const char* {
      const auto it = c.vars.find(name);
      return it == c.vars.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(SystemDevice(QuietSettings(), options).DecimalSeparator(), c.expected)
        << (c.vars.empty() ? "no locale" : c.vars.begin()->first + "=" + c.vars.begin()->second);
  }
  unsetenv("LOCPATH");
}

// The amount depends on the machine, so only a positive number can be expected.
TEST(SystemDeviceTest, ReportsTheMachinesMemory) {
  EXPECT_GT(SystemDevice(QuietSettings()).SystemMemorySizeMb(), 0);
}

}  // namespace
}  // namespace platform

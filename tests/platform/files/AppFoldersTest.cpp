/*
 * Checks where the game's folders are, given only an environment and a program name. From turns a
 * map into the lookup function that AppFolders asks, so these cases never touch the real
 * environment. The data shipped with the game is found differently, from the executable's place,
 * and those tests use real folders on disk.
 */
#include "platform/files/AppFolders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

// The returned function refers to the map without copying it, so the map must outlive each use of
// the function. That is why callers pass a named Environment or the test parameter.
AppFolders::EnvLookup From(const Environment& env) {
  return [&env](const char* name) -> const char* {
    auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  };
}

// An environment and the four folders it must lead to. Empty paths mean that no folder can be
// given.
struct FolderCase {
  const char* what;
  Environment env;
  fs::path userData, config, state, cache;
};

class AppFoldersXdg : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AppFoldersXdg, FollowsTheBaseDirectoryRules) {
  const FolderCase& c = GetParam();
  const AppFolders folders("game", From(c.env));
  EXPECT_EQ(folders.UserData(), c.userData) << c.what;
  EXPECT_EQ(folders.Config(), c.config) << c.what;
  EXPECT_EQ(folders.State(), c.state) << c.what;
  EXPECT_EQ(folders.Cache(), c.cache) << c.what;
}

// A relative value such as ./s counts as unset and falls back to HOME. A relative HOME has nothing
// to fall back to, so all four folders are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFoldersXdg,
    ::testing::Values(
        FolderCase{"XDG values win over the home folder",
                   {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"},
                    {"XDG_CACHE_HOME", "/k"}, {"HOME", "/home/u"}},
                   "/d/game", "/c/game", "/s/game", "/k/game"},
        FolderCase{"only a home folder",
                   {{"HOME", "/home/u"}},
                   "/home/u/.local/share/game", "/home/u/.config/game", "/home/u/.local/state/game",
                   "/home/u/.cache/game"},
        FolderCase{"relative and empty XDG values are ignored",
                   {{"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", "./s"},
                    {"XDG_CACHE_HOME", "k"}, {"HOME", "/home/u"}},
                   "/home/u/.local/share/game", "/home/u/.config/game", "/home/u/.local/state/game",
                   "/home/u/.cache/game"},
        FolderCase{"no usable home: no folder", {{"HOME", "relative/home"}}, {}, {}, {}, {}}));

TEST(AppFolders, SharedDataDirsSkipRelativeEntriesAndDefaultWhenUnset) {
  // The user's data folder comes first, then the absolute entries in their listed order. rel and
  // the empty piece after the last colon are dropped.
  const Environment listed{{"XDG_DATA_HOME", "/d"}, {"XDG_DATA_DIRS", "/a:rel:/b:"}};
  EXPECT_EQ(AppFolders("game", From(listed)).SharedDataDirs(), (std::vector<fs::path>{"/d", "/a", "/b"}));
  const Environment unset{{"HOME", "/home/u"}};
  EXPECT_EQ(AppFolders("game", From(unset)).SharedDataDirs(),
            (std::vector<fs::path>{"/home/u/.local/share", "/usr/local/share", "/usr/share"}));
}

TEST(AppFolders, GameDataIsTheShareFolderBesideTheExecutable) {
  testsupport::TempDir prefix("hunt-folders");
  prefix.Write("share/game/settings.toml", "");
  fs::create_directories(prefix.Path() / "bin");
  EXPECT_EQ(AppFolders::GameDataBeside(prefix.Path() / "bin", "game"), (prefix.Path() / "share" / "game"));
  // An empty path is the answer both when the share folder has no such name and when the
  // executable's folder is unknown.
  EXPECT_TRUE(AppFolders::GameDataBeside(prefix.Path() / "bin", "other").empty());
  EXPECT_TRUE(AppFolders::GameDataBeside({}, "game").empty());
}

TEST(AppFolders, TheBuildTreeHoldsTheGamesData) {
  // Test programs sit one folder below the build's top, like the game itself.
  const fs::path data = AppFolders("hunt").GameData();
  // Stops here on an empty path, since joining names to it would look in the current working
  // folder instead.
  ASSERT_FALSE(data.empty());
  EXPECT_TRUE(fs::exists(data / "settings.toml"));
  EXPECT_TRUE(fs::exists(data / "fonts" / "DejaVuSans.ttf"));
}

}  // namespace
}  // namespace platform

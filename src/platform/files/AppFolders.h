#pragma once
// Where the game's files live, in one place: its own read-only data (found
// beside the executable, installed or in the build tree) and the player's
// data, config, state and cache folders. On the desktop these follow the XDG
// base directory rules (a relative value is ignored, as the rules say);
// elsewhere they sit under SDL's per-app folder. Nothing here creates folders.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AppFolders {
 public:
  // Returns the variable's value or null; getenv unless a test gives its own.
  using EnvLookup = std::function<const char*(const char*)>;

  // `folder` is the app's own subfolder in each place (AppIdentity::name).
  explicit AppFolders(std::string folder, EnvLookup env = {});

  // The player's folders; empty when no usable home is known.
  std::filesystem::path UserData() const;  // $XDG_DATA_HOME/<folder>: the store
  std::filesystem::path Config() const;    // $XDG_CONFIG_HOME/<folder>: settings.toml
  std::filesystem::path State() const;     // $XDG_STATE_HOME/<folder>: the log
  std::filesystem::path Cache() const;     // $XDG_CACHE_HOME/<folder>

  // $XDG_DATA_HOME then each of $XDG_DATA_DIRS, without the game's folder
  // (where the desktop keeps shared files such as application entries).
  std::vector<std::filesystem::path> SharedDataDirs() const;

  // The game's read-only data: <executable>/../share/<folder>. Empty when
  // it is not there (a phone reads its packed assets by relative names).
  std::filesystem::path GameData() const;
  static std::filesystem::path GameDataBeside(const std::filesystem::path& executableDir, const std::string& folder);

 private:
  std::filesystem::path XdgBase(const char* variable, const char* underHome) const;
  std::filesystem::path XdgHome(const char* variable, const char* underHome) const;
  const char* Get(const char* name) const;

  std::string folder_;
  EnvLookup env_;
};

}  // namespace platform

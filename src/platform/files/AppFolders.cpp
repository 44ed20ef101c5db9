/*
 * Works out where the app keeps its files and where shared data lies. On a Linux desktop the user
 * folders follow the XDG variables, then HOME; elsewhere they sit under SDL's preference path. An
 * empty path means that no location was found, so callers need to check for it. Apart from SDL's
 * own calls, the code only composes paths, and GameDataBeside alone tests whether a folder exists.
 */
#include "platform/files/AppFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

#if defined(__linux__) && !defined(__ANDROID__)
constexpr bool kXdgDesktop = true;
#else
constexpr bool kXdgDesktop = false;
#endif

fs::path PrefPath(const std::string& folder) {
  char* path = SDL_GetPrefPath("", folder.c_str());
  if (path == nullptr) return {};
  // SDL allocates the string, so it is copied into a path first and then released with SDL_free.
  fs::path result(path);
  SDL_free(path);
  return result;
}

fs::path ExecutableDir() {
  char* path = SDL_GetBasePath();
  if (path == nullptr) return {};
  fs::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace

AppFolders::AppFolders(std::string folder, EnvLookup env) : folder_(std::move(folder)), env_(std::move(env)) {}

const char* AppFolders::Get(const char* name) const { return env_ ? env_(name) : std::getenv(name); }

fs::path AppFolders::XdgBase(const char* variable, const char* underHome) const {
  // A relative or empty value counts as unset: with XDG_DATA_HOME="data" and HOME="/home/me" the
  // result is "/home/me/.local/share".
  if (const char* value = Get(variable); value != nullptr && fs::path(value).is_absolute()) return value;
  if (const char* home = Get("HOME"); home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / underHome;
  return {};
}

fs::path AppFolders::XdgHome(const char* variable, const char* underHome) const {
  const fs::path base = XdgBase(variable, underHome);
  // Without a base, appending would leave a relative path that depends on the working directory,
  // so the empty path is passed on.
  return base.empty() ? base : base / folder_;
}

fs::path AppFolders::UserData() const {
  if (!kXdgDesktop) return PrefPath(folder_);
  return XdgHome("XDG_DATA_HOME", ".local/share");
}

fs::path AppFolders::Config() const {
  if (!kXdgDesktop) return PrefPath(folder_) / "config";
  return XdgHome("XDG_CONFIG_HOME", ".config");
}

fs::path AppFolders::State() const {
  if (!kXdgDesktop) return PrefPath(folder_) / "state";
  return XdgHome("XDG_STATE_HOME", ".local/state");
}

fs::path AppFolders::Cache() const {
  if (!kXdgDesktop) return PrefPath(folder_) / "cache";
  return XdgHome("XDG_CACHE_HOME", ".cache");
}

std::vector<fs::path> AppFolders::SharedDataDirs() const {
  std::vector<fs::path> dirs;
  // The user's own folder goes first, so a search in list order meets it before the shared ones.
  if (const fs::path home = XdgBase("XDG_DATA_HOME", ".local/share"); !home.empty()) dirs.push_back(home);
  const char* dataDirs = Get("XDG_DATA_DIRS");
  std::string_view list = (dataDirs != nullptr && *dataDirs != '\0') ? dataDirs : "/usr/local/share:/usr/share";
  while (!list.empty()) {
    const auto colon = list.find(':');
    // "/a::b:/c" yields "/a" and "/c", as empty and relative entries are dropped. For the last
    // entry colon is npos, and substr takes all that remains.
    const fs::path dir(list.substr(0, colon));
    if (dir.is_absolute()) dirs.push_back(dir);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return dirs;
}

fs::path AppFolders::GameData() const { return GameDataBeside(ExecutableDir(), folder_); }

fs::path AppFolders::GameDataBeside(const fs::path& executableDir, const std::string& folder) {
  if (executableDir.empty()) return {};
  // Turns "/opt/game/bin" into "/opt/game/share/<folder>". The ".." is removed from the text
  // alone, without following symbolic links.
  const fs::path candidate = (executableDir / ".." / "share" / folder).lexically_normal();
  std::error_code error;
  // The error_code overload turns a failed lookup into the empty path instead of an exception.
  return fs::is_directory(candidate, error) ? candidate : fs::path{};
}

}  // namespace platform

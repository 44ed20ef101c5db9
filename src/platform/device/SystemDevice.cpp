/*
 * Answers the game's questions about a Linux desktop and starts the program that opens URLs. The
 * constructor reads settings and locale once into members, while memory, network state and
 * installed apps are queried on each call. A URL passes through UrlPolicy first, then SpawnOpener
 * builds a filtered environment and spawn attributes, starts the opener and leaves a detached
 * thread to collect its exit. Sleep and quit requests are only stored as atomic flags for another
 * part of the program to read.
 */
#include "platform/device/SystemDevice.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <features.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/core/Settings.h"
#include "platform/device/UrlPolicy.h"
#include "platform/files/AppFolders.h"


extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;

// Interface names of mobile data links (modems, point-to-point links).
constexpr std::array<std::string_view, 3> kCarrierPrefixes = {"ww", "ppp", "rmnet"};

// A file that cannot be opened or is empty gives an empty string, which IsInterfaceUp treats as
// not up.
std::string ReadFirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

bool IsInterfaceUp(const fs::path& dir) {
  const std::string state = ReadFirstLine(dir / "operstate");
  if (state == "up") return true;
  if (state != "unknown") return false;
  // Point-to-point links often report "unknown" while they carry traffic; the flags tell.
  std::string flags = ReadFirstLine(dir / "flags");
  std::string_view hex = flags;
  // from_chars does not accept a "0x" prefix, so it is cut off before parsing in base 16.
  if (hex.starts_with("0x")) hex.remove_prefix(2);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc{} || hex.empty()) return false;
  // Both bits are needed: 0x1043 holds IFF_UP (0x1) and IFF_RUNNING (0x40) and counts as up, while
  // 0x1003 lacks the second and does not.
  return (value & IFF_UP) && (value & IFF_RUNNING);
}

// Matches by prefix, so "wwan0" and "ppp0" are carrier links while "wlan0" is not.
bool IsCarrierInterface(std::string_view name) {
  return std::any_of(kCarrierPrefixes.begin(), kCarrierPrefixes.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

// The id becomes part of a file name in IsAppInstalled. Refusing "/" and ".." keeps the lookup
// directly inside each applications folder.
bool IsSafeAppId(std::string_view id) {
  if (id.empty() || id.size() > 255 || id.find("..") != std::string_view::npos) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '_' || c == '-';
  });
}

std::vector<fs::path> XdgApplicationsDirs(const SystemDevice::Options& options) {
  // The folder name can stay empty because SharedDataDirs returns the base folders without
  // appending it.
  std::vector<fs::path> dirs = AppFolders("", options.getEnv).SharedDataDirs();
  for (fs::path& dir : dirs) dir /= "applications";
  return dirs;
}

// Spawn helpers own their posix_spawn objects so every return path frees them.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;

  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The opener must not read the game's input, write into its output or inherit its files.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // File actions run in the order they were added, so this closes descriptors 3 and up after the
    // three standard streams have been redirected.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    // Its own session, so a Ctrl+C in the game's terminal leaves the browser open,
    // with default signal handling whatever the game ignores.
    sigset_t mask;
    // A blocked-signal mask survives exec, so without an empty one the opener would inherit
    // whatever the calling thread blocks.
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, unlike handlers, which exec resets by itself. Each
    // one listed here is put back to its default action.
    for (int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2}) {
      sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    // The mask, the default set and the new session take effect only through these flags; setting
    // the attributes alone does nothing.
    posix_spawnattr_setflags(&attributes, flags);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Parts of a variable's name that mark it as a secret.
constexpr std::array<std::string_view, 8> kSecretNameParts = {"PASSWORD", "PASSWD", "SECRET", "TOKEN",
                                                              "CREDENTIAL", "API_KEY", "APIKEY", "PRIVATE_KEY"};

// Compares in upper case and anywhere in the name, so "my_token" matches, and so does
// "TOKENIZER_PATH". Dropping a harmless variable is the accepted cost.
bool IsSecretName(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return std::any_of(kSecretNameParts.begin(), kSecretNameParts.end(),
                     [&upper](std::string_view part) { return upper.find(part) != std::string::npos; });
}

// The app's environment without its own variables (its AppIdentity prefix;
// they may hold secrets) and without anything that looks like a secret or
// carries the value of one of its secret settings, for the programs it starts.
std::vector<std::string> CleanEnvironment(const std::vector<std::string>& secrets) {
  const std::string& ownPrefix = AppIdentity::Current().environmentPrefix;
  std::vector<std::string> kept;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    // "LANG=C" splits into "LANG" and "C". An entry without "=" becomes all name, and the min on
    // the next line keeps its value empty instead of letting substr throw for a start past the
    // end.
    const std::string_view name = variable.substr(0, variable.find('='));
    const std::string_view value = variable.substr(std::min(variable.size(), name.size() + 1));
    if ((!ownPrefix.empty() && name.starts_with(ownPrefix)) || IsSecretName(name)) continue;
    const bool carriesSecret = std::any_of(secrets.begin(), secrets.end(), [value](const std::string& secret) {
      // An empty secret is found in every string, so without this check one unset secret setting
      // would drop the whole environment.
      return !secret.empty() && value.find(secret) != std::string_view::npos;
    });
    if (!carriesSecret) kept.emplace_back(variable);
  }
  return kept;
}

// The decimal point of the numeric locale the environment names, without
// switching the process's own locale (number parsing elsewhere relies on "C").
std::string NumericDecimalSeparator(const SystemDevice::Options& options) {
  const auto get = [&options](const char* name) -> std::string {
    const char* value = options.getEnv ? options.getEnv(name) : std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
  };
  // The first name that is set and not empty wins: with LC_ALL="" and LC_NUMERIC="de_DE.UTF-8",
  // the second decides and LANG is not looked at.
  std::string name = get("LC_ALL");
  if (name.empty()) name = get("LC_NUMERIC");
  if (name.empty()) name = get("LANG");
  if (name.empty()) return ".";
  locale_t numeric = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  // newlocale fails for a locale that is not installed, and the point is used then.
  if (numeric == static_cast<locale_t>(nullptr)) return ".";
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  // Copied into a string before freelocale, because radix points into data that belongs to the
  // locale.
  std::string separator = radix != nullptr && *radix != '\0' ? radix : ".";
  freelocale(numeric);
  return separator;
}

// The values of the app's secret settings (AppIdentity::secretSettings).
std::vector<std::string> SecretValues(const Settings& settings) {
  std::vector<std::string> values;
  for (const std::string& key : AppIdentity::Current().secretSettings) values.push_back(settings.GetString(key));
  return values;
}

}  // namespace

SystemDevice::SystemDevice(const Settings& settings) : SystemDevice(settings, Options{}) {}

// Only netClassDir is moved out of options, so getEnv is still intact for the decimal separator
// and for XdgApplicationsDirs in the body.
SystemDevice::SystemDevice(const Settings& settings, Options options)
    : netClassDir_(std::move(options.netClassDir)),
      version_(settings.GetString("app.version", AppIdentity::Current().version)),
      identifier_(settings.GetString("app.identifier")),
      decimalSeparator_(NumericDecimalSeparator(options)),
      opener_(settings.GetString("device.url_opener", "xdg-open")),
      appLinkSchemes_(settings.GetStringList("device.app_link_schemes")),
      secrets_(SecretValues(settings)) {
  // An app.version that is set but empty falls back to the build's version too.
  if (version_.empty()) version_ = AppIdentity::Current().version;
  for (const auto& dir : settings.GetStringList("device.applications_dirs")) {
    if (!dir.empty()) applicationsDirs_.emplace_back(dir);
  }
  // Configured folders replace the XDG ones rather than adding to them; the XDG folders serve only
  // when no usable entry was configured.
  if (applicationsDirs_.empty()) applicationsDirs_ = XdgApplicationsDirs(options);
}

int SystemDevice::SystemMemorySizeMb() const {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Multiplies in long long so that a 32-bit long cannot overflow: 4194304 pages of 4096 bytes
  // give 16384 megabytes.
  const auto megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
  return static_cast<int>(std::min<long long>(megabytes, std::numeric_limits<int>::max()));
}

// A running interface that is neither loopback nor carrier settles the answer at once. A carrier
// link is only remembered, because directory order is unspecified and a local one may still
// follow. If the folder cannot be read the loop ends, and the answer rests on what was found so
// far, which is NotReachable when nothing was.
NetworkReachability SystemDevice::Reachability() const {
  std::error_code error;
  bool carrierUp = false;
  for (fs::directory_iterator it(netClassDir_, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == "lo" || !IsInterfaceUp(it->path())) continue;
    if (!IsCarrierInterface(name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrierUp = true;
  }
  return carrierUp ? NetworkReachability::ReachableViaCarrierDataNetwork
                   : NetworkReachability::NotReachable;
}

std::string SystemDevice::AppVersion() const { return version_; }
std::string SystemDevice::AppIdentifier() const { return identifier_; }
std::string SystemDevice::DecimalSeparator() const { return decimalSeparator_; }

// True means the opener was started, not that it managed to show the page: its exit status is not
// looked at.
bool SystemDevice::OpenURL(std::string_view url) {
  std::string reason;
  if (!UrlPolicy::IsAllowed(url, appLinkSchemes_, &reason)) {
    Debug::LogWarning(UrlPolicy::RefusalMessage(url, reason));
    return false;
  }
  if (!SpawnOpener(url)) return false;
  Debug::Log("device: opened " + std::string(url) + " with " + opener_);
  return true;
}

bool SystemDevice::SpawnOpener(std::string_view url) const {
  if (opener_.empty()) {
    Debug::LogError("device: cannot open URLs: device.url_opener is empty");
    return false;
  }
  SpawnSetup setup;
  // argv needs writable, null-terminated strings, which neither the const member nor the view can
  // offer, so both are copied.
  std::string program = opener_;
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  std::vector<std::string> environment = CleanEnvironment(secrets_);
  std::vector<char*> envp;
  // envp holds pointers into these strings, so the vector must stay unchanged and alive until the
  // spawn call returns.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int result =
      posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv, envp.data());
  // posix_spawnp returns the error number instead of setting errno, so the message is made from
  // result.
  if (result != 0) {
    Debug::LogError("device: cannot start the URL opener '" + opener_ +
                    "': " + std::generic_category().message(result));
    return false;
  }
  // Reaped off the main thread so a slow opener never holds a frame.
  std::thread([pid] {
    int status = 0;
    // Waiting keeps the finished opener from lingering as a zombie; a wait interrupted by a signal
    // is repeated. The pid is captured by value because the detached thread outlives this call.
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool SystemDevice::IsAppInstalled(std::string_view appIdentifier) const {
  if (!IsSafeAppId(appIdentifier)) {
    Debug::LogWarning("device: refused to look up an app id that is empty, too long or holds "
                      "characters other than A-Z a-z 0-9 . _ -");
    return false;
  }
  const std::string fileName = std::string(appIdentifier) + ".desktop";
  std::error_code error;
  // The error_code overload makes a missing or unreadable folder count as "not here" instead of
  // throwing, and the search goes on with the next folder.
  return std::any_of(applicationsDirs_.begin(), applicationsDirs_.end(),
                     [&](const fs::path& dir) { return fs::is_regular_file(dir / fileName, error); });
}

const std::vector<fs::path>& SystemDevice::ApplicationsDirs() const { return applicationsDirs_; }

void SystemDevice::SetScreenSleepAllowed(bool allowed) { screenSleepAllowed_ = allowed; }
bool SystemDevice::ScreenSleepAllowed() const { return screenSleepAllowed_; }
// Nothing in this class clears the flag, so a quit request stands once made.
void SystemDevice::Quit() { quitRequested_ = true; }
bool SystemDevice::QuitRequested() const { return quitRequested_; }

}  // namespace platform

#pragma once
// The game's settings: keys "section.key" read in layers. From the top: values
// given with Set() (tests, the command line), environment variables
// <PREFIX><SECTION>_<KEY> (the prefix is the app's, see AppIdentity), the user's file, the defaults file, and last the
// caller's fallback. Files are parsed once when loaded; the environment is read
// at each lookup. Values are never logged (some are secrets), key names are.
// Reads are const and may run on any thread; loading and Set() are main-thread
// only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Settings {
 public:
  // Returns the variable's value or null; getenv unless a test gives its own.
  using EnvLookup = std::function<const char*(const char*)>;

  explicit Settings(EnvLookup env = {});

  // Loading: a layer is replaced only when its file parses. A missing user
  // file is normal (true, nothing logged); a missing defaults file is an error.
  // A malformed file logs one error line with its position and keeps the layer.
  bool LoadDefaults(const std::filesystem::path& file);
  bool LoadUserFile(const std::filesystem::path& file);

  // $XDG_CONFIG_HOME/<app>/settings.toml, else ~/.config/<app>/settings.toml.
  static std::filesystem::path DefaultUserFilePath();
  static std::filesystem::path DefaultUserFilePath(const EnvLookup& env);

  // Reads: the top layer holding the key decides. A value of the wrong type
  // there gives the fallback and one warning line naming the key.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  // As above, and a value outside [minimum, maximum] gives the fallback with the same warning.
  double GetDouble(std::string_view key, double fallback, double minimum, double maximum) const;
  int GetInt(std::string_view key, int fallback, int minimum, int maximum) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::vector<std::string> GetStringList(std::string_view key,
                                         const std::vector<std::string>& fallback = {}) const;
  bool Has(std::string_view key) const;

  // The override layer above all others; values are read like environment text.
  void Set(std::string_view key, std::string_view value);

  // <PREFIX><SECTION>_<KEY>: upper case, '.' and '-' become '_'.
  static std::string EnvironmentName(std::string_view key);

 private:
  friend struct SettingsFileReader;

  // A value parsed from a file; `Unsupported` keeps the name of a type we do not read.
  struct Unsupported {
    std::string typeName;
  };
  using FileValue =
      std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>, Unsupported>;
  using FileLayer = std::map<std::string, FileValue, std::less<>>;

  // Where a read found its key: file text is typed, the rest is plain text.
  struct Found {
    std::string origin;  // for warnings: "the user file", "<PREFIX>APP_NAME", ...
    const FileValue* fileValue = nullptr;
    std::string text;
  };

  static bool LoadLayer(const std::filesystem::path& file, FileLayer& layer, bool missingIsError);
  std::optional<Found> Find(std::string_view key) const;
  static void WarnWrongType(std::string_view key, const Found& found, std::string_view expected);

  EnvLookup env_;
  std::map<std::string, std::string, std::less<>> overrides_;
  FileLayer user_;
  FileLayer defaults_;
  std::filesystem::path userFile_;
  std::filesystem::path defaultsFile_;
};

}  // namespace platform

/*
 * Turns toml files, environment text and run overrides into typed values. Loading reads and parses
 * a whole file, flattens its tables into a map, and replaces a layer in one assignment. Each typed
 * read goes through Find, which yields either a pointer to a typed file value or plain text; the
 * getter takes the former as it stands, parses the latter, and answers a mismatch with
 * WarnWrongType and the caller's fallback. The pointer aims into a layer's map, so it must not be
 * kept across a reload of that layer.
 */
#include "platform/core/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/core/NumberText.h"
#include "platform/files/AppFolders.h"
#include "platform/files/DataFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Bigger than any settings file we ship by far; a larger file is not a settings file.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks gives an empty view. Otherwise the result still points into the
  // caller's text, which must outlive it.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF, and bytes above 127 are negative where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The parser quotes pieces of the offending text, which may be a secret; the
// position is enough to find the mistake.
std::string WithoutQuotedText(std::string_view text) {
  // Each single quote flips the state and the opening one writes the placeholder, so "expected
  // 'a', saw 'b'" becomes "expected '...', saw '...'". An unclosed quote hides all the text after
  // it.
  std::string out;
  bool quoted = false;
  for (char c : text) {
    if (c == '\'') {
      if (!quoted) out += "'...'";
      quoted = !quoted;
      continue;
    }
    if (!quoted) out += c;
  }
  return out;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign, so it is dropped here to let "+5" read as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check demands that the whole text was used: "12px" stops after the 2 and is refused
  // instead of reading as 12. Numbers too big for 64 bits fail through the error code.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return NumberText::ToDouble(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Lower(Trim(text));
  if (word == "true" || word == "1" || word == "yes") return true;
  if (word == "false" || word == "0" || word == "no") return false;
  return std::nullopt;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  // Blank items are dropped, so "a, ,b," gives just "a" and "b", and an empty text gives an empty
  // list.
  while (!text.empty()) {
    const auto comma = text.find(',');
    const auto item = Trim(text.substr(0, comma));
    if (!item.empty()) items.emplace_back(item);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace

// Turns parsed toml into a settings layer; a friend so it can build the private value type.
struct SettingsFileReader {
  static Settings::FileValue Convert(const toml::node& node) {
    // value_exact matches only the node's own toml type, so 1 stays an integer and 1.0 a double.
    // The getters rely on this to tell the types apart.
    if (auto v = node.value_exact<std::string>()) return *v;
    if (auto v = node.value_exact<std::int64_t>()) return *v;
    if (auto v = node.value_exact<double>()) return *v;
    if (auto v = node.value_exact<bool>()) return *v;
    if (node.is_date() || node.is_time() || node.is_date_time()) {
      return Settings::Unsupported{"a date or time"};
    }
    const auto* array = node.as_array();
    if (!array) return Settings::Unsupported{"a table"};
    std::vector<std::string> items;
    for (const auto& element : *array) {
      auto text = element.value_exact<std::string>();
      // One element that is not a string makes the whole array unsupported. An empty array never
      // gets here and becomes an empty list.
      if (!text) return Settings::Unsupported{"an array of values other than strings"};
      items.push_back(std::move(*text));
    }
    return items;
  }

  // One table level: [section] key = value becomes "section.key".
  static Settings::FileLayer Flatten(const toml::table& root, const fs::path& file) {
    Settings::FileLayer layer;
    for (const auto& [sectionName, sectionNode] : root) {
      const auto* section = sectionNode.as_table();
      if (!section) {
        Debug::LogWarning(fmt::format("settings: {}: '{}' is outside a [section]; ignored",
                                      file.string(), sectionName.str()));
        continue;
      }
      for (const auto& [name, node] : *section) {
        std::string key = fmt::format("{}.{}", sectionName.str(), name.str());
        // Only one level is read: the table made by [a.b] shows up here as the key "a.b" and is
        // skipped with all it holds.
        if (node.is_table()) {
          Debug::LogWarning(fmt::format("settings: {}: '{}' is a table inside a section; ignored",
                                        file.string(), key));
          continue;
        }
        // Unsupported values are stored too, so nothing is logged for them now; a later read of
        // the key finds the entry and warns with its type name.
        layer.insert_or_assign(std::move(key), Convert(node));
      }
    }
    return layer;
  }
};

Settings::Settings(EnvLookup env) : env_(std::move(env)) {
  // An empty function is replaced here, which lets Find call env_ without a check.
  if (!env_) env_ = [](const char* name) -> const char* { return std::getenv(name); };
}

bool Settings::LoadDefaults(const fs::path& file) {
  if (!LoadLayer(file, defaults_, true)) return false;
  // The path is stored only after a successful load, so warnings keep naming the file that the
  // current values came from.
  defaultsFile_ = file;
  return true;
}

bool Settings::LoadUserFile(const fs::path& file) {
  std::error_code error;
  // An empty path, which DefaultUserFilePath can return, counts as having no user file.
  if (file.empty() || !fs::exists(file, error)) return true;
  if (!LoadLayer(file, user_, false)) return false;
  userFile_ = file;
  return true;
}

bool Settings::LoadLayer(const fs::path& file, FileLayer& layer, bool missingIsError) {
  const DataFiles::Contents text = DataFiles::Read(file, kMaxFileBytes);
  if (text.status == DataFiles::Status::kMissing) {
    if (missingIsError) Debug::LogError(fmt::format("settings: file {} not found", file.string()));
    // For an optional file this returns true with the layer left as it was, not emptied.
    return !missingIsError;
  }
  if (!text.ok()) {
    Debug::LogError(fmt::format("settings: cannot read {}: {}; keeping the values loaded before", file.string(),
                                DataFiles::Describe(text.status, kMaxFileBytes)));
    return false;
  }

  // Parsing fills a local table, so a parse error leaves the layer untouched.
  toml::table root;
  try {
    root = toml::parse(text.bytes, file.string());
  } catch (const toml::parse_error& failure) {
    Debug::LogError(fmt::format("settings: cannot parse {} at line {}, column {}: {}; keeping the "
                                "values loaded before",
                                file.string(), failure.source().begin.line,
                                failure.source().begin.column,
                                WithoutQuotedText(failure.description())));
    return false;
  }

  // The new map replaces the old one whole: keys that the new file no longer has disappear from
  // the layer.
  layer = SettingsFileReader::Flatten(root, file);
  return true;
}

fs::path Settings::DefaultUserFilePath() { return DefaultUserFilePath({}); }

fs::path Settings::DefaultUserFilePath(const EnvLookup& env) {
  const fs::path config = AppFolders(AppIdentity::Current().name, env).Config();
  // With no config folder the path stays empty; appending the file name would turn it into a path
  // relative to the working directory.
  return config.empty() ? config : config / "settings.toml";
}

// After the prefix, "net.time-out" becomes NET_TIME_OUT. The mapping is not reversible: "a.b-c"
// and "a-b.c" share one variable, so keys should not differ only in these marks.
std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = AppIdentity::Current().environmentPrefix;
  for (char c : key) {
    if (c == '.' || c == '-') {
      name += '_';
      continue;
    }
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

// Setting a key again replaces its earlier value. The text is not checked here; a bad number only
// shows when a getter parses it.
void Settings::Set(std::string_view key, std::string_view value) {
  overrides_.insert_or_assign(std::string(key), std::string(value));
}

// Goes through the layers from the top and stops at the first that holds the key, without looking
// at the value's type. A bad value in a high layer therefore hides a good one below it.
std::optional<Settings::Found> Settings::Find(std::string_view key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) {
    return Found{"the values set for this run", nullptr, it->second};
  }
  const std::string envName = EnvironmentName(key);
  // A variable that is set but empty still counts as found: GetString returns empty text, while
  // GetInt fails to parse it, warns and falls back.
  if (const char* text = env_(envName.c_str())) return Found{envName, nullptr, text};
  if (auto it = user_.find(key); it != user_.end()) {
    return Found{userFile_.string(), &it->second, {}};
  }
  if (auto it = defaults_.find(key); it != defaults_.end()) {
    return Found{defaultsFile_.string(), &it->second, {}};
  }
  return std::nullopt;
}

void Settings::WarnWrongType(std::string_view key, const Found& found, std::string_view expected) {
  std::string actual;
  // Only file values have a type to report. For text the message leaves this part out, and in both
  // cases the value itself stays out of the log.
  if (found.fileValue) {
    actual = std::visit(
        [](const auto& value) -> std::string {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) return "a string";
          if constexpr (std::is_same_v<T, std::int64_t>) return "an integer";
          if constexpr (std::is_same_v<T, double>) return "a floating-point number";
          if constexpr (std::is_same_v<T, bool>) return "a boolean";
          if constexpr (std::is_same_v<T, std::vector<std::string>>) return "a list of strings";
          if constexpr (std::is_same_v<T, Unsupported>) return value.typeName;
        },
        *found.fileValue);
    actual = " (it holds " + actual + ")";
  }
  Debug::LogWarning(fmt::format("settings: '{}' in {} should be {}{}; using the fallback", key,
                                found.origin, expected, actual));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = Find(key);
  if (!found) return std::string(fallback);
  if (!found->fileValue) return found->text;
  // File numbers and booleans are not turned into text: port = 80 read as a string warns and gives
  // the fallback, while the same digits from the environment are returned as text.
  if (const auto* text = std::get_if<std::string>(found->fileValue)) return *text;
  WarnWrongType(key, *found, "a string");
  return std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const auto found = Find(key);
  if (!found) return fallback;
  std::optional<std::int64_t> value;
  if (!found->fileValue) {
    value = ParseInteger(found->text);
  } else if (const auto* number = std::get_if<std::int64_t>(found->fileValue)) {
    value = *number;
  }
  // The value is kept in 64 bits up to this check, so 3000000000 is seen to exceed 2147483647 and
  // refused, where an early cast would have changed it silently. A file value such as 5.0 is a
  // double, leaves value empty and is refused too.
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    WarnWrongType(key, *found, "a 32-bit integer");
    return fallback;
  }
  return static_cast<int>(*value);
}

double Settings::GetDouble(std::string_view key, double fallback) const {
  const auto found = Find(key);
  if (!found) return fallback;
  std::optional<double> value;
  if (!found->fileValue) {
    value = ParseDouble(found->text);
  } else if (const auto* real = std::get_if<double>(found->fileValue)) {
    value = *real;
  } else if (const auto* whole = std::get_if<std::int64_t>(found->fileValue)) {
    // Whole numbers are welcome here, so volume = 1 in a file reads as 1.0; GetInt does not do the
    // reverse.
    value = static_cast<double>(*whole);
  }
  // nan and inf parse as numbers but no setting means them.
  if (!value || !std::isfinite(*value)) {
    WarnWrongType(key, *found, "a finite number");
    return fallback;
  }
  return *value;
}

double Settings::GetDouble(std::string_view key, double fallback, double minimum, double maximum) const {
  const double value = GetDouble(key, fallback);
  // Both bounds are inclusive. A wrong type was already reported by the plain read, and a fallback
  // within the bounds passes here without a second warning.
  if (value >= minimum && value <= maximum) return value;
  const auto found = Find(key);
  WarnWrongType(key, *found, fmt::format("a number from {} to {}", minimum, maximum));
  return fallback;
}

int Settings::GetInt(std::string_view key, int fallback, int minimum, int maximum) const {
  const int value = GetInt(key, fallback);
  // With bounds 1 and 10, a stored 10 is returned while 11 goes on to the warning and the
  // fallback; it is not clamped to 10.
  if (value >= minimum && value <= maximum) return value;
  const auto found = Find(key);
  WarnWrongType(key, *found, fmt::format("a whole number from {} to {}", minimum, maximum));
  return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const auto found = Find(key);
  if (!found) return fallback;
  std::optional<bool> value;
  if (!found->fileValue) {
    // Text may use any of the six words in any letter case. A file must hold a real boolean, so
    // flag = 1 is refused there though the text "1" means true.
    value = ParseBool(found->text);
  } else if (const auto* flag = std::get_if<bool>(found->fileValue)) {
    value = *flag;
  }
  if (!value) {
    WarnWrongType(key, *found, found->fileValue ? "true or false" : "true/false/1/0/yes/no");
    return fallback;
  }
  return *value;
}

std::vector<std::string> Settings::GetStringList(std::string_view key,
                                                 const std::vector<std::string>& fallback) const {
  const auto found = Find(key);
  if (!found) return fallback;
  // Text always splits into some list, so an empty variable gives an empty list and not the
  // fallback.
  if (!found->fileValue) return SplitList(found->text);
  if (const auto* items = std::get_if<std::vector<std::string>>(found->fileValue)) return *items;
  WarnWrongType(key, *found, "a list of strings");
  return fallback;
}

// True also for a value of the wrong type, so a getter may still return its fallback for a key
// reported here.
bool Settings::Has(std::string_view key) const { return Find(key).has_value(); }

}  // namespace platform

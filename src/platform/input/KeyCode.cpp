#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

constexpr std::array<std::pair<std::string_view, KeyCode>, 12> kNamedKeys{{
    {"Escape", KeyCode::Escape},
    {"Back", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Space", KeyCode::Space},
    {"Tab", KeyCode::Tab},
    {"LeftShift", KeyCode::LeftShift},
    {"LeftControl", KeyCode::LeftControl},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"F11", KeyCode::F11},
}};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (const auto& [text, key] : kNamedKeys) {
    if (SameText(name, text)) return key;
  }
  if (SameText(name, "Mouse0")) return KeyCode::Mouse0;
  if (SameText(name, "Mouse1")) return KeyCode::Mouse1;
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  return KeyCode::None;
}

}  // namespace platform

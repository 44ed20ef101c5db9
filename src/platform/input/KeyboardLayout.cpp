/*
 * Holds a single process-wide table with the printed label of each letter and digit place, plus a
 * counter that grows when a label really changes. The table is built from the US labels on first
 * access, so lookups work before anything has been written. Writes for other keys are dropped, and
 * reads for them give an empty string.
 */
#include "platform/input/KeyboardLayout.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// The table needs the letters and digits to be one unbroken run in KeyCode, since a place's index
// is its distance from A.
constexpr int kFirst = static_cast<int>(KeyCode::A);
constexpr int kLast = static_cast<int>(KeyCode::Alpha9);
constexpr std::size_t kPlaces = kLast - kFirst + 1;

struct Layout {
  std::array<std::string, kPlaces> labels;
  std::uint64_t version = 0;
};

// The US label of a place: its own letter or digit.
std::string UsLabel(KeyCode place) { return KeyName(place); }

Layout Us() {
  Layout layout;
  for (std::size_t i = 0; i < kPlaces; ++i) layout.labels[i] = UsLabel(static_cast<KeyCode>(kFirst + static_cast<int>(i)));
  return layout;
}

Layout& Current() {
  static Layout layout = Us();
  return layout;
}

std::size_t Index(KeyCode place) { return static_cast<std::size_t>(static_cast<int>(place) - kFirst); }

}  // namespace

bool KeyboardLayout::Varies(KeyCode key) {
  const int code = static_cast<int>(key);
  return code >= kFirst && code <= kLast;
}

void KeyboardLayout::Label(KeyCode place, std::string label) {
  if (!Varies(place)) return;
  if (label.empty()) label = UsLabel(place);
  std::string& kept = Current().labels[Index(place)];
  if (kept == label) return;
  kept = std::move(label);
  ++Current().version;
}

void KeyboardLayout::UseDefault() {
  // The number is saved because a fresh Us() table starts at 0 again, which a reader comparing
  // versions could mistake for no change.
  const std::uint64_t version = Current().version;
  if (Current().labels == Us().labels) return;
  Current() = Us();
  Current().version = version + 1;
}

std::string KeyboardLayout::LabelAt(KeyCode place) { return Varies(place) ? Current().labels[Index(place)] : std::string(); }

// Case is ignored on both sides, and the lowest place wins when two keys carry the same label.
KeyCode KeyboardLayout::PlaceOf(char label) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(label)));
  for (std::size_t i = 0; i < kPlaces; ++i) {
    const std::string& at = Current().labels[i];
    if (at.size() == 1 && std::toupper(static_cast<unsigned char>(at[0])) == wanted) {
      return static_cast<KeyCode>(kFirst + static_cast<int>(i));
    }
  }
  return KeyCode::None;
}

std::uint64_t KeyboardLayout::Version() { return Current().version; }

}  // namespace platform

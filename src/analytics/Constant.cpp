#include "analytics/Constant.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace game {
namespace {

// Names up to this length are normalised on the stack, so reporting stays
// free of heap work on the ad layer's hot paths.
constexpr std::size_t kStackNameLength = 128;

constinit std::atomic<Constant::DesignEventSink> g_sink{nullptr};

void NormaliseInto(std::string_view name, char* out) {
  std::replace_copy(name.begin(), name.end(), out, ':', '_');
}

}  // namespace

void Constant::LogDesignEvent(std::string_view eventName) {
  // Without a sink the normalised name would be dropped anyway.
  DesignEventSink sink = g_sink.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  if (eventName.find(':') == std::string_view::npos) {
    sink(eventName);
    return;
  }
  if (eventName.size() <= kStackNameLength) {
    std::array<char, kStackNameLength> buffer;
    NormaliseInto(eventName, buffer.data());
    sink(std::string_view(buffer.data(), eventName.size()));
    return;
  }
  std::string normalised(eventName.size(), '\0');
  NormaliseInto(eventName, normalised.data());
  sink(normalised);
}

void Constant::SetDesignEventSink(DesignEventSink sink) { g_sink.store(sink, std::memory_order_release); }

void Constant::LogEvent(std::string_view /*Message*/) {}
void Constant::OpenShopEventLog() {}
void Constant::MissionOrLevelStartedEventLog(std::string_view /*GameMode*/, int /*LevelNumber*/) {}
void Constant::MissionOrLevelFailEventLog(std::string_view /*GameMode*/, int /*LevelNumber*/) {}
void Constant::MissionOrLevelCompletedEventLog(std::string_view /*GameMode*/, int /*LevelNumber*/) {}
void Constant::ItemPurchaseEventLog(std::string_view /*ItemName*/, int /*ItemPrice*/) {}
void Constant::DesignEvent(std::string_view /*str*/) {}
void Constant::FirebaseEvent(std::string_view /*str*/) {}

}  // namespace game

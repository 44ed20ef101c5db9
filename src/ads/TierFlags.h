#pragma once
// The three tier flags of one waterfall format (High, Medium, Low eCPM) and the
// tier numbers the waterfall passes around. The flags themselves are the
// manager's process-wide bools; every write keeps exactly one of them set.

#include <array>

namespace game {

constexpr int kHigh = 0;
constexpr int kMedium = 1;
constexpr int kLow = 2;
constexpr int kNoTier = -1;

template <typename T>
using PerTier = std::array<T, 3>;

// Which tiers a rule applies to.
using TierSet = PerTier<bool>;
constexpr TierSet kEveryTier = {true, true, true};
constexpr TierSet kNoTierSet = {false, false, false};

class TierFlags {
 public:
  explicit TierFlags(const PerTier<bool*>& flags) : flags_(flags) {}

  // The current tier, tested High first; kNoTier only if no flag is set.
  int Current() const {
    for (int tier = kHigh; tier <= kLow; ++tier) {
      if (Is(tier)) return tier;
    }
    return kNoTier;
  }
  bool Is(int tier) const { return *flags_[tier]; }
  // Makes `tier` the one set flag.
  void Set(int tier) const {
    for (int t = kHigh; t <= kLow; ++t) *flags_[t] = (t == tier);
  }

 private:
  PerTier<bool*> flags_;
};

}  // namespace game

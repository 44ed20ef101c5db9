#pragma once
// Where the walkers on a surface stood, sorted into square cells, so each can
// find those near it without looking at all of them: a crowd of n costs n
// small searches a frame instead of n x n distances.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

class NavigationAgent;

class AgentGrid {
 public:
  // Cells are this wide; a search looks this much further than asked, for
  // walkers that moved since they were placed.
  static constexpr float kCell = 2.0F;
  static constexpr float kSlack = 0.5F;

  void Clear() {
    entries_.clear();
    widest_ = 0.0F;
  }
  void Add(const NavigationAgent* agent, const glm::vec3& at, float radius) {
    entries_.push_back({KeyOf(Cell(at.x), Cell(at.z)), agent});
    widest_ = std::max(widest_, radius);
  }
  void Sort() { std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; }); }

  // Calls visit(agent) for every walker placed within `reach` of `at` (and
  // some a little further).
  template <typename Visit>
  void ForEachNear(const glm::vec3& at, float reach, Visit&& visit) const {
    const float range = reach + kSlack;
    const std::int64_t lowZ = Cell(at.z - range);
    const std::int64_t highZ = Cell(at.z + range);
    // One column of cells is one run of keys, each column's after the one
    // before: each search starts where the last column's run ended.
    auto it = entries_.begin();
    for (std::int64_t x = Cell(at.x - range); x <= Cell(at.x + range); ++x) {
      it = std::lower_bound(it, entries_.end(), KeyOf(x, lowZ),
                            [](const Entry& entry, std::int64_t key) { return entry.key < key; });
      const std::int64_t last = KeyOf(x, highZ);
      for (; it != entries_.end() && it->key <= last; ++it) visit(it->agent);
    }
  }

  // The largest radius added.
  float widest() const { return widest_; }

  std::int64_t frame = -1;  // the frame it was sorted in

 private:
  struct Entry {
    std::int64_t key;
    const NavigationAgent* agent;
  };
  static std::int64_t Cell(float v) { return static_cast<std::int64_t>(std::floor(v / kCell)); }
  static std::int64_t KeyOf(std::int64_t x, std::int64_t z) { return x * (std::int64_t{1} << 32) + z; }

  std::vector<Entry> entries_;
  float widest_ = 0.0F;
};

}  // namespace platform

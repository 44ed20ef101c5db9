#pragma once
// Held states fed at any time and read a frame at a time: what was pressed
// or released since the last BeginFrame becomes this frame's down and up
// edges. Input keeps one for the keys, TouchActions one for the actions the
// touch screen holds.

#include <bitset>
#include <cstddef>

namespace platform {

template <std::size_t N>
class FrameEdges {
 public:
  bool Held(std::size_t i) const { return held_.test(i); }
  bool Down(std::size_t i) const { return down_.test(i); }
  bool Up(std::size_t i) const { return up_.test(i); }

  // An edge counts only when it changes the state, so a repeated press is no
  // new press, and the order of a quick release-and-press is kept.
  void Press(std::size_t i) {
    if (fed_.test(i)) return;
    fed_.set(i);
    pendingDown_.set(i);
  }
  void Release(std::size_t i) {
    if (!fed_.test(i)) return;
    fed_.reset(i);
    pendingUp_.set(i);
  }
  // A press and release between two frames shows both edges once.
  void BeginFrame() {
    down_ = pendingDown_;
    up_ = pendingUp_;
    held_ = fed_;
    pendingDown_.reset();
    pendingUp_.reset();
  }

 private:
  std::bitset<N> held_;
  std::bitset<N> down_;
  std::bitset<N> up_;
  std::bitset<N> fed_;  // as last pressed or released, which may be ahead of `held_`
  std::bitset<N> pendingDown_;
  std::bitset<N> pendingUp_;
};

}  // namespace platform

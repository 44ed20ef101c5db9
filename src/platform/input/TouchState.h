#pragma once
// The fingers on the touch screen: where each landed and is now (window
// pixels), which on-screen control each one owns (a control has at most one
// finger), and whether the player's last input was touch, which shows the
// on-screen controls; a mouse, key or controller hides them again.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class TouchState {
 public:
  enum class Control { None, Ui, Stick, Look, Fire, Zoom, Reload };
  struct Finger {
    std::int64_t id = 0;
    Control control = Control::None;
    glm::vec2 start{0.0F};  // where it landed
    glm::vec2 at{0.0F};
  };

  // SDL gives fingers in fractions of the window.
  static glm::vec2 ToPixels(glm::vec2 fraction, glm::vec2 windowSize) { return fraction * windowSize; }

  // A finger landed; it owns `control` unless another finger already does (then it owns none).
  const Finger& Down(std::int64_t id, glm::vec2 at, Control control);
  // How far a finger moved; zero for a finger that is not down.
  glm::vec2 Move(std::int64_t id, glm::vec2 at);
  // The finger as it left; none when it was not down.
  std::optional<Finger> Up(std::int64_t id);

  const Finger* Find(std::int64_t id) const;
  const Finger* Owner(Control control) const;
  std::size_t count() const { return fingers_.size(); }
  // Play stopped: every finger lets go of its control except the UI's, and stays down.
  void Disown();
  void Clear() { fingers_.clear(); }

  bool lastInputWasTouch() const { return lastWasTouch_; }
  void NoteOtherInput() { lastWasTouch_ = false; }

 private:
  Finger* FindMutable(std::int64_t id);

  std::vector<Finger> fingers_;
  bool lastWasTouch_ = false;
};

}  // namespace platform

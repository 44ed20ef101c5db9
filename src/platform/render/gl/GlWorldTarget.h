#pragma once
// The framebuffer the world is drawn into at a render scale below one: a
// colour and a depth buffer of the scaled size, then scaled up onto the
// window with linear filtering, so the UI drawn after it stays at the
// window's full resolution. Needs a current GL context.

#include <glm/vec2.hpp>

namespace platform {

class GlWorldTarget {
 public:
  GlWorldTarget() = default;
  ~GlWorldTarget();
  GlWorldTarget(const GlWorldTarget&) = delete;
  GlWorldTarget& operator=(const GlWorldTarget&) = delete;

  // Makes the buffers `size` pixels (again only when the size changed) and draws into them from now on;
  // false (with a log line) when GL could not make them, and drawing stays on the window.
  bool Bind(glm::ivec2 size);
  // Scales what was drawn onto the window's framebuffer of `windowSize` and draws there from now on.
  void ScaleOnto(glm::ivec2 windowSize);

 private:
  void Release();

  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace platform

/*
 * Keeps one off-screen framebuffer with its colour and depth renderbuffers and reuses it from
 * frame to frame while the size stays the same. A frame calls Bind, draws, then calls ScaleOnto,
 * which leaves the window bound for whatever comes next.
 */
#include "platform/render/gl/GlWorldTarget.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/Debug.h"

namespace platform {

GlWorldTarget::~GlWorldTarget() { Release(); }

// Leaves the viewport as it was, so the caller must set one that fits `size`.
bool GlWorldTarget::Bind(glm::ivec2 size) {
  if (framebuffer_ != 0 && size == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("The world's framebuffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                    " could not be made (status " + std::to_string(status) + "); the world is drawn at full size");
    // Release binds the window's framebuffer again and zeroes the names, so the next Bind starts
    // afresh.
    Release();
    return false;
  }
  size_ = size;
  return true;
}

void GlWorldTarget::ScaleOnto(glm::ivec2 windowSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied: GL refuses linear filtering when the depth bit is included.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
}

// Nothing made, nothing to free: the runner may end without ever having had a GL context.
void GlWorldTarget::Release() {
  if (framebuffer_ == 0 && colour_ == 0 && depth_ == 0) return;
  // Bind's failure path relies on this to put drawing back on the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
  if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  size_ = {0, 0};
}

}  // namespace platform

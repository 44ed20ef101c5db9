#pragma once
// The desktop window with its OpenGL 3.3 core context (SDL2): opening and
// closing it, its size in window and drawable pixels, fullscreen, vsync,
// relative mouse mode and presenting a frame. Nothing of SDL is touched until
// Open, so headless runs never start the video system.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct SDL_Window;

namespace platform {

class GlWindow {
 public:
  struct Options {
    std::string title = "Monster Hunt";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;
  };

  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Whether the environment names a display to open a window on.
  static bool DisplayAvailable();

  // Opening and closing; false (with a log line) when no window or context could be made.
  bool Open(const Options& options);
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  // SDL's number for the window, which its events carry; 0 while closed.
  std::uint32_t id() const;

  // Size and mode.
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  void SetSize(glm::ivec2 size);
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);
  void SetRelativeMouse(bool relative);
  bool relativeMouse() const { return relative_; }

  // Fills the frame with one colour (a blank frame); shows the frame just drawn.
  void Clear(const glm::vec4& colour);
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool relative_ = false;
};

}  // namespace platform

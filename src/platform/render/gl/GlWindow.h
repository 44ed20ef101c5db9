#pragma once
// The desktop window with its OpenGL context (SDL2): GL 3.3 core or GL ES 3.0,
// as asked or as the platform offers (the renderer draws the same on both);
// opening and closing it, its size in window and drawable pixels, fullscreen, vsync,
// relative mouse mode and presenting a frame. Nothing of SDL is touched until
// Open, so headless runs never start the video system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UiLayout.h"

struct SDL_Window;

namespace platform {

class GlWindow {
 public:
  // Which kind of GL context to make; kAuto takes what the platform offers
  // first (desktop GL on a desktop, ES on a phone) and falls back to the other.
  enum class Api { kAuto, kDesktop, kEs };
  // "auto", "gl" or "es"; empty for any other word.
  static std::optional<Api> ApiNamed(std::string_view name);

  struct Options {
    std::string title;
    glm::ivec2 size{1280, 720};
    // The player may not make it smaller: below this the UI's texts grow too small to read.
    glm::ivec2 minimumSize{UiLayout::kSmallestWindowWidth, UiLayout::kSmallestWindowHeight};
    bool fullscreen = false;
    bool vsync = true;
    Api api = Api::kAuto;
  };

  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Whether SDL's video system starts here, so a window can be opened. When it does, it is
  // left started for the window to come (until a window closes), so it is not started twice.
  static bool DisplayAvailable();

  // Opening and closing; false (with a log line) when no window or context could be made.
  bool Open(const Options& options);
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  // The kind of context the open window has.
  bool es() const { return es_; }
  // SDL's number for the window, which its events carry; 0 while closed.
  std::uint32_t id() const;

  // Size and mode.
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  void SetSize(glm::ivec2 size);
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);
  // Whether presenting waits for the display (SDL's swap interval). vsync() is what was asked last;
  // a driver without swap control (a virtual display) refuses it, which is logged.
  void SetVsync(bool on);
  bool vsync() const { return vsync_; }
  void SetRelativeMouse(bool relative);
  bool relativeMouse() const { return relative_; }

  // Fills the frame with one colour (a blank frame); shows the frame just drawn.
  void Clear(const glm::vec4& colour);
  void Present();

 private:
  bool MakeContext(const Options& options, bool es);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool es_ = false;
  bool relative_ = false;
  bool vsync_ = false;
};

}  // namespace platform

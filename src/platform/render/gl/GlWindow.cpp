#include "platform/render/gl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include <glm/common.hpp>

#include "platform/core/Debug.h"

namespace platform {

GlWindow::~GlWindow() { Close(); }

namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kEsFirst = true;
#else
constexpr bool kEsFirst = false;
#endif

// DisplayAvailable left the video system started (one count of SDL's); the next Close gives it back.
bool probeHoldsVideo = false;

void AskForContext(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
}

// A size larger than the screen (the default on a small one, or one stored on a larger one)
// would open the window partly off it, its edges out of reach; the stored size is kept for later.
glm::ivec2 FitToScreen(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  const glm::ivec2 fitted = glm::min(size, glm::ivec2(usable.w, usable.h));
  if (fitted != size) {
    Debug::Log("The window opens at " + std::to_string(fitted.x) + "x" + std::to_string(fitted.y) + ", not " +
               std::to_string(size.x) + "x" + std::to_string(size.y) + ", to fit the screen");
  }
  return fitted;
}

}  // namespace

std::optional<GlWindow::Api> GlWindow::ApiNamed(std::string_view name) {
  if (name == "auto") return Api::kAuto;
  if (name == "gl") return Api::kDesktop;
  if (name == "es") return Api::kEs;
  return std::nullopt;
}

bool GlWindow::DisplayAvailable() {
  // SDL's dummy and offscreen drivers start anywhere but show nothing.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  const bool shows = !name.empty() && name != "dummy" && name != "offscreen" && SDL_GetNumVideoDisplays() > 0;
  // A display found is kept started for the window that comes next: starting the video
  // system twice (the display connection, its input method) costs a good part of start-up.
  if (!shows || probeHoldsVideo) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  } else {
    probeHoldsVideo = true;
  }
  return shows;
}

bool GlWindow::Open(const Options& options) {
  if (window_ != nullptr) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("The window system could not start: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const bool esFirst = options.api == Api::kEs || (options.api == Api::kAuto && kEsFirst);
  const bool fallBack = options.api == Api::kAuto;
  Options fitted = options;
  fitted.size = FitToScreen(options.size);
  if (!MakeContext(fitted, esFirst) && !(fallBack && MakeContext(fitted, !esFirst))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SetVsync(options.vsync);
  SDL_SetWindowMinimumSize(window_, options.minimumSize.x, options.minimumSize.y);
  // An ES context's version text already starts with "OpenGL ES".
  Debug::Log(std::string("Window open: ") + (es_ ? "" : "OpenGL ") +
             reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

// The context's kind is asked for before its window is made, so each try gets a window of its own.
bool GlWindow::MakeContext(const Options& options, bool es) {
  AskForContext(es);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (window_ == nullptr) {
    Debug::LogError(std::string("The window could not be opened: ") + SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ != nullptr) {
    es_ = es;
    return true;
  }
  Debug::LogError(std::string(es ? "No OpenGL ES 3.0 context: " : "No OpenGL 3.3 core context: ") + SDL_GetError());
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

void GlWindow::Close() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (probeHoldsVideo) {
    probeHoldsVideo = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

glm::ivec2 GlWindow::size() const {
  glm::ivec2 size{0};
  if (window_ != nullptr) SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 GlWindow::drawableSize() const {
  glm::ivec2 size{0};
  if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

std::uint32_t GlWindow::id() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

void GlWindow::SetSize(glm::ivec2 size) {
  if (window_ != nullptr) SDL_SetWindowSize(window_, size.x, size.y);
}

bool GlWindow::fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GlWindow::SetFullscreen(bool fullscreen) {
  if (window_ == nullptr) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("Fullscreen could not be changed: ") + SDL_GetError());
  }
}

void GlWindow::SetVsync(bool on) {
  if (window_ == nullptr) return;
  vsync_ = on;
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
    Debug::Log(std::string("The display driver did not switch vsync ") + (on ? "on: " : "off: ") + SDL_GetError());
  }
}

void GlWindow::SetRelativeMouse(bool relative) {
  if (window_ == nullptr || relative == relative_) return;
  relative_ = relative;
  SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
}

void GlWindow::Clear(const glm::vec4& colour) {
  if (window_ == nullptr) return;
  const glm::ivec2 size = drawableSize();
  glViewport(0, 0, size.x, size.y);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlWindow::Present() {
  if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

}  // namespace platform

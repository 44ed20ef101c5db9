#include "platform/input/SdlEventInjector.h"

#include <SDL.h>

#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {

void Push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  if (SDL_PushEvent(&event) < 0) Debug::LogError(std::string("An input event could not be queued: ") + SDL_GetError());
}

void Button(std::uint32_t windowId, glm::ivec2 point, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = windowId;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = point.x;
  event.button.y = point.y;
  Push(event);
}

}  // namespace

void SdlEventInjector::Focus(std::uint32_t windowId, bool gained) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = windowId;
  event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  Push(event);
}

void SdlEventInjector::Click(std::uint32_t windowId, glm::ivec2 point) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = windowId;
  motion.motion.x = point.x;
  motion.motion.y = point.y;
  Push(motion);
  Button(windowId, point, true);
  Button(windowId, point, false);
}

}  // namespace platform

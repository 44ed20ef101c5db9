#include "platform/input/SdlInput.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/kit/LookInput.h"

namespace platform {
namespace {

constexpr float kTriggerPressed = 0.5F;

SdlWindowEvent At(SdlWindowEvent::Type type, glm::vec2 point = glm::vec2(0.0F)) { return {type, point}; }

}  // namespace

SdlInput::~SdlInput() {
  if (!started_) return;
  ReleaseAll();
  if (controller_ != nullptr) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

KeyCode SdlInput::MapKey(int sdlKeycode) {
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKeycode - SDLK_a));
  }
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKeycode - SDLK_0));
  }
  switch (sdlKeycode) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return KeyCode::LeftControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_F11: return KeyCode::F11;
    default: return KeyCode::None;
  }
}

glm::vec2 SdlInput::LookDegrees(glm::vec2 motionPixels, const Options& options) {
  // Moving the mouse up looks up (positive pitch) unless invert-Y says otherwise.
  const float k = kDegreesPerPixel * options.sensitivity;
  return {motionPixels.x * k, (options.invertY ? motionPixels.y : -motionPixels.y) * k};
}

float SdlInput::StickValue(int raw) {
  const float value = std::clamp(static_cast<float>(raw) / 32767.0F, -1.0F, 1.0F);
  const float magnitude = std::abs(value);
  if (magnitude < kStickDeadZone) return 0.0F;
  return std::copysign((magnitude - kStickDeadZone) / (1.0F - kStickDeadZone), value);
}

void SdlInput::SetHeld(KeyCode key, bool held) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  bool& state = held_[static_cast<int>(key)];
  if (state == held) return;
  state = held;
  if (held) {
    Input::Press(key);
  } else {
    Input::Release(key);
  }
}

void SdlInput::ReleaseAll() {
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) SetHeld(static_cast<KeyCode>(i), false);
}

void SdlInput::SetLookCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  // Fire and zoom never stay held across a switch between playing and a dialog.
  SetHeld(KeyCode::Mouse0, false);
  SetHeld(KeyCode::Mouse1, false);
}

std::vector<SdlWindowEvent> SdlInput::Poll(float seconds, glm::vec2 windowSize) {
  std::vector<SdlWindowEvent> out;
  if (!started_) {
    started_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Debug::LogWarning(std::string("Game controllers are not available: ") + SDL_GetError());
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, out);
  StepController(seconds, windowSize, out);
  return out;
}

void SdlInput::Handle(const SDL_Event& event, std::vector<SdlWindowEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.push_back(At(SdlWindowEvent::Type::Quit));
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.push_back(At(SdlWindowEvent::Type::Resized));
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll();
        out.push_back(At(SdlWindowEvent::Type::FocusLost));
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(At(SdlWindowEvent::Type::FocusGained));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;
      const KeyCode key = MapKey(event.key.keysym.sym);
      SetHeld(key, event.type == SDL_KEYDOWN);
      if (key == KeyCode::F11 && event.type == SDL_KEYDOWN) out.push_back(At(SdlWindowEvent::Type::ToggleFullscreen));
      return;
    }
    case SDL_MOUSEMOTION:
      if (captured_) {
        const glm::vec2 look = LookDegrees({static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}, options_);
        LookInput::Add(look.x, look.y);
      } else {
        out.push_back(At(SdlWindowEvent::Type::PointerMoved, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (captured_) {
        if (event.button.button == SDL_BUTTON_LEFT) SetHeld(KeyCode::Mouse0, down);
        if (event.button.button == SDL_BUTTON_RIGHT) SetHeld(KeyCode::Mouse1, down);
        return;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const glm::vec2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      out.push_back(At(down ? SdlWindowEvent::Type::PointerPressed : SdlWindowEvent::Type::PointerReleased, point));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // Touch reaches the UI as the pointer; SDL also sends it as a mouse event, which is ignored there.
      return;
    default:
      HandleController(event, out);
  }
}

void SdlInput::HandleController(const SDL_Event& event, std::vector<SdlWindowEvent>& out) {
  if (event.type == SDL_CONTROLLERDEVICEADDED && controller_ == nullptr) {
    controller_ = SDL_GameControllerOpen(event.cdevice.which);
    if (controller_ != nullptr) {
      Debug::Log(std::string("Game controller connected: ") + SDL_GameControllerName(static_cast<SDL_GameController*>(controller_)));
    }
    return;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ != nullptr) {
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    controller_ = nullptr;
    ReleaseAll();
    return;
  }
  if (event.type != SDL_CONTROLLERBUTTONDOWN && event.type != SDL_CONTROLLERBUTTONUP) return;
  const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
  switch (event.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_A:
      if (captured_) {
        SetHeld(KeyCode::Space, down);
      } else {
        out.push_back(At(down ? SdlWindowEvent::Type::PointerPressed : SdlWindowEvent::Type::PointerReleased, cursor_));
      }
      return;
    case SDL_CONTROLLER_BUTTON_B: SetHeld(KeyCode::Escape, down); return;
    case SDL_CONTROLLER_BUTTON_START: SetHeld(KeyCode::Escape, down); return;
    case SDL_CONTROLLER_BUTTON_X: SetHeld(KeyCode::R, down); return;
    case SDL_CONTROLLER_BUTTON_Y: SetHeld(KeyCode::Q, down); return;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: SetHeld(KeyCode::E, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: SetHeld(KeyCode::Alpha1, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: SetHeld(KeyCode::Alpha2, down); return;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: SetHeld(KeyCode::Alpha3, down); return;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: SetHeld(KeyCode::LeftShift, down); return;
    default: return;
  }
}

void SdlInput::StepController(float seconds, glm::vec2 windowSize, std::vector<SdlWindowEvent>& out) {
  auto* pad = static_cast<SDL_GameController*>(controller_);
  if (pad == nullptr) return;
  const float moveX = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  const float moveY = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  const float lookX = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
  const float lookY = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  const float fire = static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) / 32767.0F;
  const float zoom = static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) / 32767.0F;
  if (captured_) {
    SetHeld(KeyCode::W, moveY < 0.0F);
    SetHeld(KeyCode::S, moveY > 0.0F);
    SetHeld(KeyCode::A, moveX < 0.0F);
    SetHeld(KeyCode::D, moveX > 0.0F);
    SetHeld(KeyCode::Mouse0, fire > kTriggerPressed);
    SetHeld(KeyCode::Mouse1, zoom > kTriggerPressed);
    const float rate = kStickLookDegreesPerSecond * options_.sensitivity * seconds;
    if (lookX != 0.0F || lookY != 0.0F) LookInput::Add(lookX * rate, (options_.invertY ? lookY : -lookY) * rate);
    return;
  }
  // In menus either stick moves a cursor; A clicks under it.
  if (cursor_.x < 0.0F) cursor_ = windowSize * 0.5F;
  const glm::vec2 push{moveX != 0.0F ? moveX : lookX, moveY != 0.0F ? moveY : lookY};
  if (push.x == 0.0F && push.y == 0.0F) return;
  cursor_ = glm::clamp(cursor_ + push * kStickCursorPixelsPerSecond * seconds, glm::vec2(0.0F), windowSize);
  out.push_back(At(SdlWindowEvent::Type::PointerMoved, cursor_));
}

}  // namespace platform

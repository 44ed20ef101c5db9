/*
 * Poll is called with the time since the last call: it drains SDL's queue through Handle, then
 * samples the sticks in StepController. Keys and buttons pass through SetHeld to Input, look
 * movement goes to LookInput, and pointer, window and app events return to the caller in one list.
 * The captured flag decides whether mouse, fingers and sticks turn the view or serve the UI. The
 * first Poll starts the controller subsystem and reads the keyboard layout, and the destructor
 * undoes only what a Poll has started.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/kit/LookInput.h"

namespace platform {
namespace {

// Compared with a strict greater-than, so 16384 of 32767 is the first trigger reading that counts
// as a press.
constexpr float kTriggerPressed = 0.5F;

// The keyboard's keys other than letters and digits, by their place; the first SDL key of a game key is the one sent for it.
constexpr std::array<std::pair<int, KeyCode>, 17> kNamedSdlKeys{{
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_UNKNOWN, KeyCode::None},
}};

// SDL's digit places run 1..9, then 0.
int DigitScancode(int digit) { return digit == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + (digit - 1); }

// What the system's keymap prints on each letter and digit key. A letter key
// may print any plain character (AZERTY's ',' where a US keyboard has M); a
// digit key keeps its digit when the layout puts a symbol first (AZERTY's &
// and é), as the digit is printed on it too, and the game's texts show only
// plain characters.
void ReadKeyboardLayout() {
  // Runs over letters and then digits in KeyCode order, which is also what lets the test for digit
  // places below be a plain comparison.
  for (int code = static_cast<int>(KeyCode::A); code <= static_cast<int>(KeyCode::Alpha9); ++code) {
    const auto place = static_cast<KeyCode>(code);
    const SDL_Keycode printed = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(SdlInput::SdlScancode(place)));
    const auto character = static_cast<int>(printed);
    // Leaves out an unknown key (0), control characters, space and everything past ASCII. A German
    // ä is 228, so its place falls back to the US label.
    const bool plain = printed > ' ' && printed < 127;
    // The plain test comes first so that isdigit is only called with a value in the range it
    // accepts.
    const bool fits = plain && (place < KeyCode::Alpha0 || std::isdigit(character) != 0);
    // SDL reports letters in lower case, hence the upper-casing. An empty string makes Label
    // restore the US label, so a place does not keep the print of an earlier layout.
    KeyboardLayout::Label(place, fits ? std::string(1, static_cast<char>(std::toupper(character))) : std::string());
  }
}

SdlWindowEvent At(SdlWindowEvent::Type type, glm::vec2 point = glm::vec2(0.0F)) { return {type, point}; }

}  // namespace

// Held keys are let go first, so Input is not left with keys that nobody will release. The
// controller is closed before its subsystem quits.
SdlInput::~SdlInput() {
  if (!started_) return;
  ReleaseAll();
  if (controller_ != nullptr) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

KeyCode SdlInput::MapScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    // SDL places 0 after 9, so 3 gives (2 + 1) % 10 = 3 and 0 gives (9 + 1) % 10 = 0.
    const int digit = (scancode - SDL_SCANCODE_1 + 1) % 10;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit);
  }
  // Several SDL keys may share one game key, as both Shift keys do, so this mapping cannot be
  // reversed one to one.
  for (const auto& [sdl, key] : kNamedSdlKeys) {
    if (sdl == scancode) return key;
  }
  return KeyCode::None;
}

// The reverse of MapScancode. For a shared key the first table entry wins, so LeftShift gives the
// left Shift key and Return gives the main Enter key rather than the keypad's.
int SdlInput::SdlScancode(KeyCode key) {
  const int code = static_cast<int>(key);
  if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z)) {
    return SDL_SCANCODE_A + (code - static_cast<int>(KeyCode::A));
  }
  if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9)) {
    return DigitScancode(code - static_cast<int>(KeyCode::Alpha0));
  }
  for (const auto& [sdl, named] : kNamedSdlKeys) {
    if (named == key) return sdl;
  }
  return SDL_SCANCODE_UNKNOWN;
}

// SDL's y grows downwards, so it is negated for pitch. At sensitivity 1, moving 10 pixels right
// and 20 up gives 1.5 degrees of yaw and 3 of pitch.
glm::vec2 SdlInput::LookDegrees(glm::vec2 motionPixels, const Options& options) {
  // Moving the mouse up looks up (positive pitch) unless invert-Y says otherwise.
  const float k = kDegreesPerPixel * options.sensitivity;
  return {motionPixels.x * k, (options.invertY ? motionPixels.y : -motionPixels.y) * k};
}

// The rest of the range is stretched over 0 to 1, so the value starts from zero at the dead zone's
// edge instead of jumping to 0.25. A reading of 0.625 gives 0.375 / 0.75 = 0.5. The clamp is there
// for -32768, which would otherwise fall just below -1.
float SdlInput::StickValue(int raw) {
  const float value = std::clamp(static_cast<float>(raw) / 32767.0F, -1.0F, 1.0F);
  const float magnitude = std::abs(value);
  if (magnitude < kStickDeadZone) return 0.0F;
  return std::copysign((magnitude - kStickDeadZone) / (1.0F - kStickDeadZone), value);
}

// Passes on changes only, so callers may report the same state every frame without pressing a key
// again. None and Count are refused because unmapped keys arrive as None and Count lies past the
// end of the array.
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

// Goes around held_, since a wheel notch has no held state that ReleaseAll would need to end.
void SdlInput::Pulse(KeyCode key) {
  Input::Press(key);
  Input::Release(key);
}

// Walks every key, but SetHeld ignores those not held, so Input hears only about keys that were
// really down.
void SdlInput::ReleaseAll() {
  touch_.Stop();
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) SetHeld(static_cast<KeyCode>(i), false);
}

void SdlInput::SetLookCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  // Fire and zoom never stay held across a switch between playing and a dialog.
  touch_.Stop();
  // While the pointer is free, button events go to the UI and not to SetHeld, so a release that
  // came after the switch would never end the hold.
  SetHeld(KeyCode::Mouse0, false);
  SetHeld(KeyCode::Mouse1, false);
  SetHeld(KeyCode::Mouse2, false);
}

std::vector<SdlWindowEvent> SdlInput::Poll(float seconds, glm::vec2 windowSize) {
  std::vector<SdlWindowEvent> out;
  if (!started_) {
    // Set before the subsystem starts, so a failure is warned about once and not retried on every
    // poll. The keyboard and mouse go on working without controllers.
    started_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Debug::LogWarning(std::string("Game controllers are not available: ") + SDL_GetError());
    }
    ReadKeyboardLayout();
  }
  // Stored before the events are handled, because HandleFinger passes this size on to the touch
  // controls.
  windowSize_ = windowSize;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, out);
  // A stick held still sends no further events, so its position is sampled once per poll. Coming
  // after the queue, this already sees a controller that was just added or removed.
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
        // The key-up events may go to another window from now on, so anything still held would
        // stay down.
        ReleaseAll();
        out.push_back(At(SdlWindowEvent::Type::FocusLost));
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(At(SdlWindowEvent::Type::FocusGained));
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back(At(SdlWindowEvent::Type::Minimized));
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back(At(SdlWindowEvent::Type::Restored));
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      ReleaseAll();
      out.push_back(At(SdlWindowEvent::Type::WillEnterBackground));
      return;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(At(SdlWindowEvent::Type::DidEnterForeground)); return;
    case SDL_APP_TERMINATING: out.push_back(At(SdlWindowEvent::Type::Terminating)); return;
    case SDL_APP_LOWMEMORY: out.push_back(At(SdlWindowEvent::Type::LowMemory)); return;
    case SDL_KEYMAPCHANGED: ReadKeyboardLayout(); return;
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has no vertical part and is ignored. Otherwise only the sign
      // counts, so an event with y = 3 still gives one pulse.
      if (event.wheel.y == 0) return;
      touch_.NoteOtherInput();
      Pulse(event.wheel.y > 0 ? KeyCode::WheelUp : KeyCode::WheelDown);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SetHeld would swallow repeats anyway, but the fullscreen toggle below would flip again and
      // again while the key is held.
      if (event.key.repeat != 0) return;
      if (event.type == SDL_KEYDOWN) touch_.NoteOtherInput();
      // By the key's place, so W, A, S and D are the same four keys on any layout.
      const KeyCode key = MapScancode(event.key.keysym.scancode);
      SetHeld(key, event.type == SDL_KEYDOWN);
      // Looked up for each key event, so a changed binding works at once. The toggle comes on top
      // of the ordinary key press, which Input still receives.
      const auto& fullscreen = Controls::Current(Action::Fullscreen).keys;
      const bool togglesFullscreen = std::find(fullscreen.begin(), fullscreen.end(), key) != fullscreen.end();
      if (togglesFullscreen && event.type == SDL_KEYDOWN) out.push_back(At(SdlWindowEvent::Type::ToggleFullscreen));
      return;
    }
    case SDL_MOUSEMOTION:
      // What SDL makes of a finger for programs that know no touch: the fingers themselves count.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      touch_.NoteOtherInput();
      if (captured_) {
        const glm::vec2 look = LookDegrees({static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}, options_);
        LookInput::Add(look.x, look.y);
      } else {
        // The controller's cursor goes on from where the mouse left the pointer, so A clicks what the pointer is on.
        cursor_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        out.push_back(At(SdlWindowEvent::Type::PointerMoved, cursor_));
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      touch_.NoteOtherInput();
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // While captured, the three buttons are keys for the binding table. While free, only the
      // left one matters, and it goes to the UI as a pointer press or release instead of a key.
      if (captured_) {
        if (event.button.button == SDL_BUTTON_LEFT) SetHeld(KeyCode::Mouse0, down);
        if (event.button.button == SDL_BUTTON_RIGHT) SetHeld(KeyCode::Mouse1, down);
        if (event.button.button == SDL_BUTTON_MIDDLE) SetHeld(KeyCode::Mouse2, down);
        return;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const glm::vec2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      out.push_back(At(down ? SdlWindowEvent::Type::PointerPressed : SdlWindowEvent::Type::PointerReleased, point));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event, out); return;
    default:
      HandleController(event, out);
  }
}

void SdlInput::HandleFinger(const SDL_Event& event, std::vector<SdlWindowEvent>& out) {
  // What SDL makes of the mouse for programs that know only touch: the mouse itself counts.
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  const TouchInput::Phase phase = event.type == SDL_FINGERDOWN     ? TouchInput::Phase::Down
                                  : event.type == SDL_FINGERMOTION ? TouchInput::Phase::Move
                                                                   : TouchInput::Phase::Up;
  // The touch controls may add events to the list themselves, and what they return is the drag
  // left over for looking. It goes through the same sensitivity and invert-Y as the mouse.
  const glm::vec2 dragged =
      touch_.Handle(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, windowSize_, captured_, out);
  if (captured_ && (dragged.x != 0.0F || dragged.y != 0.0F)) {
    const glm::vec2 look = LookDegrees(dragged, options_);
    LookInput::Add(look.x, look.y);
  }
}

// Takes a device index, which is good only for opening. The instance id is stored because later
// button and removal events name the controller by that. If opening fails, the pointer stays null
// and the next controller added is tried.
void SdlInput::OpenController(int deviceIndex) {
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (controller_ == nullptr) return;
  auto* pad = static_cast<SDL_GameController*>(controller_);
  controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  Debug::Log(std::string("Game controller connected: ") + SDL_GameControllerName(pad));
}

void SdlInput::HandleController(const SDL_Event& event, std::vector<SdlWindowEvent>& out) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // In an added event `which` is a device index, while in a removed event it is an instance id,
    // so the two must not be mixed up. Further controllers are left unopened while one is in use.
    if (controller_ == nullptr) OpenController(event.cdevice.which);
    return;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // Only the pad in use going matters; another one still plugged in takes over.
    if (controller_ == nullptr || event.cdevice.which != controllerId_) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    controller_ = nullptr;
    // The lost controller can no longer send its releases. This lets go of keyboard and mouse keys
    // too, as held_ does not record where a press came from.
    ReleaseAll();
    // Stops at the first controller that opens, and skips the id just removed in case SDL still
    // lists it.
    for (int index = 0; index < SDL_NumJoysticks() && controller_ == nullptr; ++index) {
      if (SDL_IsGameController(index) && SDL_JoystickGetDeviceInstanceID(index) != event.cdevice.which) {
        OpenController(index);
      }
    }
    return;
  }
  if (event.type != SDL_CONTROLLERBUTTONDOWN && event.type != SDL_CONTROLLERBUTTONUP) return;
  if (event.cbutton.which != controllerId_) return;
  const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
  if (down) touch_.NoteOtherInput();
  // In menus A also clicks under the cursor; it stays a key too, so the Controls page can bind it.
  if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A && !captured_) {
    out.push_back(At(down ? SdlWindowEvent::Type::PointerPressed : SdlWindowEvent::Type::PointerReleased, cursor_));
  }
  // Buttons with no game key come back as None, which SetHeld drops.
  SetHeld(PadKey(event.cbutton.button), down);
}

// SdlEventInjector searches this mapping in reverse, so a button added here can be sent by scripts
// as well.
KeyCode SdlInput::PadKey(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::PadA;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::PadB;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::PadX;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::PadY;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::PadBack;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::PadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::PadLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::PadRightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::PadDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::PadDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::PadDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::PadDpadRight;
    default: return KeyCode::None;
  }
}

void SdlInput::StepController(float seconds, glm::vec2 windowSize, std::vector<SdlWindowEvent>& out) {
  auto* pad = static_cast<SDL_GameController*>(controller_);
  if (pad == nullptr) return;
  const float moveX = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  const float moveY = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  const float lookX = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
  const float lookY = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  // Triggers rest at 0 and have no negative side, so they skip the dead zone and are compared with
  // the press threshold directly.
  const float fire = static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) / 32767.0F;
  const float zoom = static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) / 32767.0F;
  SetHeld(KeyCode::PadRightTrigger, fire > kTriggerPressed);
  SetHeld(KeyCode::PadLeftTrigger, zoom > kTriggerPressed);
  // These values have the dead zone removed, so the slight drift of a resting stick does not count
  // as input and take over from touch.
  if (moveX != 0.0F || moveY != 0.0F || lookX != 0.0F || lookY != 0.0F) touch_.NoteOtherInput();
  // The left stick's directions are keys in menus too, as the keyboard's are, so the
  // Controls page can bind the stick back to an action a button took it from.
  SetHeld(KeyCode::PadMoveUp, moveY < 0.0F);
  SetHeld(KeyCode::PadMoveDown, moveY > 0.0F);
  SetHeld(KeyCode::PadMoveLeft, moveX < 0.0F);
  SetHeld(KeyCode::PadMoveRight, moveX > 0.0F);
  if (captured_) {
    // Scaling by the elapsed time keeps the turning speed independent of the frame rate. A full
    // push at sensitivity 1 turns 160 degrees a second, or 3.2 in a frame of 0.02 seconds.
    const float rate = kStickLookDegreesPerSecond * options_.sensitivity * seconds;
    if (lookX != 0.0F || lookY != 0.0F) LookInput::Add(lookX * rate, (options_.invertY ? lookY : -lookY) * rate);
    return;
  }
  // In menus either stick or the d-pad moves a cursor as well; A clicks under it.
  if (cursor_.x < 0.0F) cursor_ = windowSize * 0.5F;
  // Each button reads 0 or 1, so opposite directions pressed together cancel out.
  const glm::vec2 dpad{static_cast<float>(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                                          SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)),
                       static_cast<float>(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) -
                                          SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP))};
  // The left stick wins on each axis by itself, so one stick can steer x while the other steers y.
  // The d-pad counts only when both sticks are at rest.
  glm::vec2 push{moveX != 0.0F ? moveX : lookX, moveY != 0.0F ? moveY : lookY};
  if (push.x == 0.0F && push.y == 0.0F) push = dpad;
  if (push.x == 0.0F && push.y == 0.0F) return;
  // A full push moves 900 pixels a second, so 18 in 0.02 seconds. The clamp keeps the cursor
  // within the window, also after the window has shrunk.
  cursor_ = glm::clamp(cursor_ + push * kStickCursorPixelsPerSecond * seconds, glm::vec2(0.0F), windowSize);
  // Reached only while something pushes the cursor, so an idle controller does not pull the
  // pointer away from the mouse.
  out.push_back(At(SdlWindowEvent::Type::PointerMoved, cursor_));
}

}  // namespace platform

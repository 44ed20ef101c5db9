/*
 * Builds SDL events by hand and pushes them onto SDL's queue, where they wait for the program's
 * next poll like real ones. Controllers work differently: a virtual joystick is attached and its
 * state is set, and SDL makes the events from that itself. Calls that can be refused return false
 * with a reason for the caller, while a failed push is only logged.
 */
#include "platform/input/SdlEventInjector.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/core/Debug.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/input/SdlInput.h"

namespace platform {
namespace {

// SDL copies the event into its queue, so callers can pass a local one. A result of 0 means an
// event filter dropped it, which is not logged.
void Push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  if (SDL_PushEvent(&event) < 0) Debug::LogError(std::string("An input event could not be queued: ") + SDL_GetError());
}

void Button(std::uint32_t windowId, glm::ivec2 point, bool down, std::uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = windowId;
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = point.x;
  event.button.y = point.y;
  Push(event);
}

void WindowEvent(std::uint32_t windowId, std::uint8_t what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = windowId;
  event.window.event = what;
  Push(event);
}

// This is the position SDL itself tracks for the mouse; motion events pushed by this class do not
// change it.
glm::ivec2 PointerAt() {
  glm::ivec2 at{0};
  SDL_GetMouseState(&at.x, &at.y);
  return at;
}

// The virtual controllers, each plugged in on first use and kept until unplugged.
std::array<SDL_Joystick*, SdlEventInjector::kPads>& Pads() {
  static std::array<SDL_Joystick*, SdlEventInjector::kPads> pads{};
  return pads;
}

bool ValidPad(int number, std::string& reason) {
  if (number >= 1 && number <= SdlEventInjector::kPads) return true;
  reason = "there are controllers 1 to " + std::to_string(SdlEventInjector::kPads);
  return false;
}

SDL_Joystick* Pad(int number, std::string& reason) {
  if (!ValidPad(number, reason)) return nullptr;
  // A reference into the table, so opening the joystick below also fills the slot that later calls
  // return early from.
  SDL_Joystick*& pad = Pads()[static_cast<std::size_t>(number - 1)];
  if (pad != nullptr) return pad;
  // The game's own input may have started this subsystem already; starting it here lets a
  // controller be plugged in before the first poll.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    reason = std::string("game controllers are not available: ") + SDL_GetError();
    return nullptr;
  }
  // With as many axes and buttons as SDL's controller layout has, PadButton and PadAxis can pass
  // controller numbers straight through as joystick numbers. The d-pad counts as buttons there, so
  // no hats are asked for.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  // The slot stays null if either attaching or opening fails, so one check covers both and the
  // next call tries again.
  if (index >= 0) pad = SDL_JoystickOpen(index);
  if (pad == nullptr) reason = std::string("the virtual controller could not be plugged in: ") + SDL_GetError();
  return pad;
}

}  // namespace

void SdlEventInjector::Minimize(std::uint32_t windowId, bool minimized) {
  WindowEvent(windowId, minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

// Tries the wheel, then the mouse buttons, then the keyboard. The `printed` argument matters for
// keyboard keys alone and is not looked at for the others.
bool SdlEventInjector::Key(std::uint32_t windowId, KeyCode key, bool down, std::string& reason, KeyCode printed) {
  if (key == KeyCode::WheelUp || key == KeyCode::WheelDown) {
    // A wheel notch has no release, so letting it go succeeds without sending anything.
    if (!down) return true;
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = windowId;
    event.wheel.y = key == KeyCode::WheelUp ? 1 : -1;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
    return true;
  }
  if (key == KeyCode::Mouse0 || key == KeyCode::Mouse1 || key == KeyCode::Mouse2) {
    const std::uint8_t button = key == KeyCode::Mouse0 ? SDL_BUTTON_LEFT : key == KeyCode::Mouse1 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
    Button(windowId, PointerAt(), down, button);
    return true;
  }
  // Controller keys and None have no scancode and end here with a reason.
  const int scancode = SdlInput::SdlScancode(key);
  if (scancode == SDL_SCANCODE_UNKNOWN) {
    reason = KeyName(key) + " is no keyboard or mouse key";
    return false;
  }
  // SDL's key codes for letters and digits are their lower-case characters.
  const std::string printedName = KeyName(printed);
  // The name must be a single character because that character becomes the key code below.
  if (printed != KeyCode::None && (!KeyboardLayout::Varies(printed) || printedName.size() != 1)) {
    reason = KeyName(printed) + " is no letter or digit a key prints";
    return false;
  }
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = windowId;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  // The scancode keeps the place while the key code carries the print: W with `printed` Z sends
  // W's scancode with the code 'z'. SdlInput goes by the scancode, so that still presses W.
  event.key.keysym.sym = printed == KeyCode::None ? SDL_GetKeyFromScancode(event.key.keysym.scancode)
                                                  : std::tolower(static_cast<unsigned char>(printedName[0]));
  Push(event);
  return true;
}

// The position stays where SDL has the pointer and only the relative part carries the movement,
// which is what SdlInput reads while the look is captured.
void SdlEventInjector::MouseMotion(std::uint32_t windowId, glm::ivec2 pixels) {
  const glm::ivec2 at = PointerAt();
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = windowId;
  event.motion.x = at.x;
  event.motion.y = at.y;
  event.motion.xrel = pixels.x;
  event.motion.yrel = pixels.y;
  Push(event);
}

void SdlEventInjector::App(AppEvent what) {
  SDL_Event event{};
  switch (what) {
    case AppEvent::WillEnterBackground: event.type = SDL_APP_WILLENTERBACKGROUND; break;
    case AppEvent::DidEnterForeground: event.type = SDL_APP_DIDENTERFOREGROUND; break;
    case AppEvent::Terminating: event.type = SDL_APP_TERMINATING; break;
    case AppEvent::LowMemory: event.type = SDL_APP_LOWMEMORY; break;
  }
  Push(event);
}

void SdlEventInjector::Touch(std::uint32_t windowId, int finger, Finger phase, glm::vec2 at, glm::vec2 moved) {
  SDL_Event event{};
  event.type = phase == Finger::Down ? SDL_FINGERDOWN : phase == Finger::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  // Must differ from SDL_MOUSE_TOUCHID, since SdlInput ignores fingers that SDL made up from the
  // mouse.
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = at.x;
  event.tfinger.y = at.y;
  event.tfinger.dx = moved.x;
  event.tfinger.dy = moved.y;
  event.tfinger.pressure = phase == Finger::Up ? 0.0F : 1.0F;
  event.tfinger.windowID = windowId;
  Push(event);
}

// Searches SdlInput::PadKey backwards, so both directions share one mapping. The button is looked
// up before the controller, so a wrong key does not plug one in as a side effect.
bool SdlEventInjector::PadButton(int pad, KeyCode button, bool down, std::string& reason) {
  int sdlButton = -1;
  for (int candidate = 0; candidate < SDL_CONTROLLER_BUTTON_MAX && sdlButton < 0; ++candidate) {
    if (SdlInput::PadKey(candidate) == button) sdlButton = candidate;
  }
  if (sdlButton < 0) {
    reason = KeyName(button) + " is no controller button";
    return false;
  }
  SDL_Joystick* joystick = Pad(pad, reason);
  if (joystick == nullptr) return false;
  SDL_JoystickSetVirtualButton(joystick, sdlButton, down ? SDL_PRESSED : SDL_RELEASED);
  return true;
}

bool SdlEventInjector::PadAxis(int pad, Axis axis, float value, std::string& reason) {
  SDL_Joystick* joystick = Pad(pad, reason);
  if (joystick == nullptr) return false;
  const float clamped = std::clamp(value, -1.0F, 1.0F);
  // The Axis values stand in the same order as SDL's controller axes, so the cast is the whole
  // mapping. A value of 0.5 becomes 16383, and anything past 1 is clamped first so the 16-bit
  // conversion cannot overflow.
  SDL_JoystickSetVirtualAxis(joystick, static_cast<int>(axis), static_cast<Sint16>(clamped * 32767.0F));
  return true;
}

// Plugging in a controller that is already there succeeds and changes nothing; pulling out an
// absent one fails.
bool SdlEventInjector::PadPlug(int pad, bool plugged, std::string& reason) {
  if (plugged) return Pad(pad, reason) != nullptr;
  if (!ValidPad(pad, reason)) return false;
  SDL_Joystick*& joystick = Pads()[static_cast<std::size_t>(pad - 1)];
  if (joystick == nullptr) {
    reason = "controller " + std::to_string(pad) + " is not plugged in";
    return false;
  }
  // Read before closing, as the handle is no use afterwards. Detaching needs a device index, which
  // can shift as devices come and go, so the loop finds the current one by this id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == id && SDL_JoystickDetachVirtual(index) == 0) return true;
  }
  reason = std::string("the virtual controller could not be unplugged: ") + SDL_GetError();
  return false;
}

void SdlEventInjector::Focus(std::uint32_t windowId, bool gained) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = windowId;
  event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  Push(event);
}

void SdlEventInjector::Click(std::uint32_t windowId, glm::ivec2 point) {
  PointerTo(windowId, point, true);
  Button(windowId, point, false);
}

// The relative motion stays zero, so a captured look does not turn. Motion goes in before the
// press, so the UI learns of the new position first.
void SdlEventInjector::PointerTo(std::uint32_t windowId, glm::ivec2 point, bool press) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = windowId;
  motion.motion.x = point.x;
  motion.motion.y = point.y;
  Push(motion);
  if (press) Button(windowId, point, true);
}

}  // namespace platform

#include "platform/input/InputSystem.h"

#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/input/TouchActions.h"

namespace platform {

InputSystem::InputSystem() {
  Input::Reset();
  TouchActions::Reset();
  // A new run may have a new preference store where the last one's was.
  Controls::Forget();
}

InputSystem::~InputSystem() {
  Input::Reset();
  TouchActions::Reset();
}

void InputSystem::ReadInput() {
  Input::BeginFrame();
  TouchActions::BeginFrame();
}

}  // namespace platform

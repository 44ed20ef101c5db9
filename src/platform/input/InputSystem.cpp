#include "platform/input/InputSystem.h"

#include "platform/input/Controls.h"
#include "platform/input/Input.h"

namespace platform {

InputSystem::InputSystem() {
  Input::Reset();
  // A new run may have a new preference store where the last one's was.
  Controls::Forget();
}

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::ReadInput() { Input::BeginFrame(); }

}  // namespace platform

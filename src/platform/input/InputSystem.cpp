#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace platform {

InputSystem::InputSystem() { Input::Reset(); }

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::ReadInput() { Input::BeginFrame(); }

}  // namespace platform

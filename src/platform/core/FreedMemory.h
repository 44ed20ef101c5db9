#pragma once
// Memory the program has freed but the C library's heap still holds (resident,
// yet used by nothing) handed back to the system. Worth it after a burst of
// short-lived allocations, such as loading a scene, that later frames do not
// reuse; a no-op where the C library has no such call.

namespace platform {

class FreedMemory {
 public:
  static void GiveBack();
};

}  // namespace platform

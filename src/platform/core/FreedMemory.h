#pragma once
// Memory the program has freed but the C library's heap still holds (resident,
// yet used by nothing) handed back to the system. Worth it after a burst of
// short-lived allocations, such as loading a scene, that later frames do not
// reuse; a no-op where the C library has no such calls.

namespace platform {

class FreedMemory {
 public:
  static void GiveBack();
  // From now on a large block (128 KB and up) is mapped alone and unmapped when freed. The C
  // library otherwise raises that size to the largest block freed so far (a font atlas, a
  // shader's build), and later blocks below it stay in the heap once freed.
  static void GiveBackLargeBlocksWhenFreed();
};

}  // namespace platform

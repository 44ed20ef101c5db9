#include "platform/core/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

void FreedMemory::GiveBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform

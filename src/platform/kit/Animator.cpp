/*
 * Stores integers by name and counts each write, even one that repeats the old value, so readers
 * can skip lookups while the revision stands still.
 */
#include "platform/kit/Animator.h"

namespace platform {

void Animator::SetInteger(std::string_view name, int value) {
  ++revision_;
  auto found = integers_.find(name);
  if (found != integers_.end()) {
    found->second = value;
    return;
  }
  integers_.emplace(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
  auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

}  // namespace platform

/*
 * Holds one identity in a function-local static; Install overwrites it in place, so references
 * from Current stay valid.
 */
#include "platform/core/AppIdentity.h"

#include <utility>

namespace platform {
namespace {

AppIdentity& Installed() {
  static AppIdentity identity;
  return identity;
}

}  // namespace

void AppIdentity::Install(AppIdentity identity) { Installed() = std::move(identity); }

const AppIdentity& AppIdentity::Current() { return Installed(); }

}  // namespace platform

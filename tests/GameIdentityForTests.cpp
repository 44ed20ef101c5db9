// Every test program runs as the game does, under the game's names; a test
// of another identity installs its own and puts this one back.

#include "app/GameIdentity.h"

namespace {

[[maybe_unused]] const bool kInstalled = [] {
  platform::AppIdentity::Install(app::GameIdentity());
  return true;
}();

}  // namespace

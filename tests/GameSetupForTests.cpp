// Every test program runs as the game does: under the game's names and with
// its rows of the binding table. A test of another identity installs its own
// and puts this one back.

#include "app/GameSetup.h"

namespace {

[[maybe_unused]] const bool kInstalled = [] {
  app::GameSetup::Install();
  return true;
}();

}  // namespace

// The game's entry point: parse the command line, play one session.

#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
  app::GameSetup::Install();
  app::LaunchOptions options;
  if (auto exitCode = app::LaunchOptions::Parse(argc, argv, options)) return *exitCode;
  return app::GameSession(std::move(options)).Run();
}

// The game's entry point: parse the command line, play one session.

#include "app/GameIdentity.h"
#include "app/GameSession.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
  platform::AppIdentity::Install(app::GameIdentity());
  app::LaunchOptions options;
  if (auto exitCode = app::LaunchOptions::Parse(argc, argv, options)) return *exitCode;
  return app::GameSession(std::move(options)).Run();
}

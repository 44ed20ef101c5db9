// hunt_remote_values: serves a rows file and an image folder as the game's
// remote-values service. The password comes from HUNT_FEED_PASSWORD only.

#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "RemoteValuesService.h"

// Exits with 2 when the password is missing and 1 when the address cannot be bound; argument
// errors exit with CLI11's own code.
int main(int argc, char** argv) {
  CLI::App app{"Local remote-values service for the game's more-games feed."};
  std::string host = "127.0.0.1";
  int port = 8765;
  tools::RemoteValuesService::Options options;
  std::string rows;
  std::string images;
  app.add_option("--host", host, "Address to listen on")->capture_default_str();
  app.add_option("--port", port, "Port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--rows", rows, "JSON file with the rows to serve")->required()->check(CLI::ExistingFile);
  app.add_option("--images", images, "Folder of image files served under /images/")->check(CLI::ExistingDirectory);
  app.add_option("--path", options.path, "Path of the service")->capture_default_str();
  // The macro returns from main on --help or a bad argument, so the code below sees only checked
  // options.
  CLI11_PARSE(app, argc, argv);

  const char* password = std::getenv("HUNT_FEED_PASSWORD");
  // Unset and empty are refused alike, since SamePassword would turn down every request against an
  // empty password.
  if (password == nullptr || *password == '\0') {
    std::cerr << "remote-values: set HUNT_FEED_PASSWORD to the password the service accepts\n";
    return 2;
  }
  options.password = password;
  options.rowsFile = rows;
  options.imageDir = images;
  tools::RemoteValuesService service(options);
  // Bind comes before the message because with --port 0 the real port is known only now.
  const int bound = service.Bind(host, port);
  if (bound < 0) {
    std::cerr << "remote-values: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  // std::endl flushes, so the address is out before Listen blocks, even when output goes to a
  // pipe.
  std::cout << "remote-values: listening on " << service.BaseUrl() << options.path << std::endl;
  service.Listen();
  return 0;
}

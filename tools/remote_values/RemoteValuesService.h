#pragma once
// A local stand-in for the remote-values web service: answers GET <path> with
// the rows of a JSON file when action=GetData and the password match, with the
// quoted "Incorrect Password." refusal otherwise, and serves the image files of
// one folder under /images/. "{base}" in the rows file becomes the service's
// own address, so rows can point at its images whatever port it got.

#include <filesystem>
#include <memory>
#include <string>

namespace tools {

class RemoteValuesService {
 public:
  struct Options {
    std::filesystem::path rowsFile;
    std::filesystem::path imageDir;
    std::string password;
    std::string path = "/exec";
  };

  explicit RemoteValuesService(Options options);
  ~RemoteValuesService();
  RemoteValuesService(const RemoteValuesService&) = delete;
  RemoteValuesService& operator=(const RemoteValuesService&) = delete;

  // Binds `host` on `port` (0: any free port); the bound port, or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); blocks the calling thread.
  void Listen();
  // Serves on a thread of its own until Stop() or destruction.
  void Start();
  void Stop();

  std::string BaseUrl() const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace tools

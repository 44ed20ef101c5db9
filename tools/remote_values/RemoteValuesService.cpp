/*
 * Serves a JSON rows file, behind a password, and a folder of images over HTTP. The constructor
 * registers a handler for each; Bind then fixes host and port, and Listen or Start runs the accept
 * loop until Stop. Files are read anew for each request that gets that far, so edits show without
 * a restart. Handlers can run on several httplib threads at once and only read the shared Server,
 * so its options, host and port must be settled before the loop starts.
 */
#include "RemoteValuesService.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include <httplib.h>

namespace tools {
namespace {

constexpr const char* kRefusal = "\"Incorrect Password.\"";

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // An empty file gives an empty string, not nullopt, so callers treat it as found.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a `to` that contains `from` is not expanded
  // again; `from` must not be empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Same length or not, every byte is looked at, so the answer time says nothing.
bool SamePassword(const std::string& given, const std::string& expected) {
  unsigned char difference = given.size() == expected.size() ? 0 : 1;
  for (std::size_t i = 0; i < given.size(); ++i) {
    // The index wraps to stay inside `expected`, and max avoids a modulo by zero. For "abab"
    // against "ab" every XOR is 0, and only the size flag refuses it.
    difference |= static_cast<unsigned char>(given[i] ^ expected[i % std::max<std::size_t>(expected.size(), 1)]);
  }
  // An empty configured password matches nothing, not even an empty one.
  return difference == 0 && !expected.empty();
}

std::string ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".gif") return "image/gif";
  return "application/octet-stream";
}

}  // namespace

struct RemoteValuesService::Server {
  Options options;
  httplib::Server http;
  std::string host;
  int port = -1;
  std::thread thread;
  std::atomic<bool> listenEnded{false};

  void GetData(const httplib::Request& request, httplib::Response& response) const {
    if (!SamePassword(request.get_param_value("pass"), options.password)) {
      response.set_content(kRefusal, "text/plain");
      return;
    }
    if (request.get_param_value("action") != "GetData") {
      response.status = 400;
      response.set_content("unknown action", "text/plain");
      return;
    }
    const auto rows = ReadFile(options.rowsFile);
    if (!rows) {
      std::cerr << "remote-values: cannot read " << options.rowsFile << "\n";
      response.status = 500;
      response.set_content("rows file unreadable", "text/plain");
      return;
    }
    response.set_content(ReplaceAll(*rows, "{base}", "http://" + host + ":" + std::to_string(port)),
                         "application/json");
  }

  // The name matched [A-Za-z0-9_.-]+ and cannot start with a dot, so it stays in the folder.
  void Image(const httplib::Request& request, httplib::Response& response) const {
    const std::string name = request.matches[1];
    std::optional<std::string> bytes;
    if (name.front() != '.') bytes = ReadFile(options.imageDir / name);
    if (!bytes) {
      response.status = 404;
      return;
    }
    response.set_content(*bytes, ContentType(name).c_str());
  }
};

RemoteValuesService::RemoteValuesService(Options options) : server_(std::make_unique<Server>()) {
  server_->options = std::move(options);
  // The handlers keep this raw pointer, which stays valid because the Server is on the heap and
  // the destructor stops the loop before freeing it.
  Server* server = server_.get();
  server_->http.Get(server_->options.path,
                    [server](const httplib::Request& req, httplib::Response& res) { server->GetData(req, res); });
  server_->http.Get(R"(/images/([A-Za-z0-9_.\-]+))",
                    [server](const httplib::Request& req, httplib::Response& res) { server->Image(req, res); });
}

RemoteValuesService::~RemoteValuesService() { Stop(); }

int RemoteValuesService::Bind(const std::string& host, int port) {
  server_->host = host;
  if (port == 0) {
    server_->port = server_->http.bind_to_any_port(host.c_str());
  } else {
    server_->port = server_->http.bind_to_port(host.c_str(), port) ? port : -1;
  }
  return server_->port;
}

void RemoteValuesService::Listen() { server_->http.listen_after_bind(); }

void RemoteValuesService::Start() {
  // The socket is bound, so connections wait in its backlog until the loop accepts them.
  server_->listenEnded = false;
  // Needs an earlier Bind. The flag lets the wait below finish even if listening fails at once and
  // is_running never turns true.
  server_->thread = std::thread([this] {
    Listen();
    server_->listenEnded = true;
  });
  // A stop before the loop runs would be missed and leave the loop waiting for ever.
  while (!server_->http.is_running() && !server_->listenEnded) std::this_thread::yield();
}

void RemoteValuesService::Stop() {
  server_->http.stop();
  // Destroying a thread that is still joinable would terminate the program; after a direct Listen
  // there is none to join.
  if (server_->thread.joinable()) server_->thread.join();
}

std::string RemoteValuesService::BaseUrl() const {
  return "http://" + server_->host + ":" + std::to_string(server_->port);
}

}  // namespace tools

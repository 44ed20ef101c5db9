#pragma once
// One HTTP(S) GET on libcurl's multi interface. It never blocks: each check of
// isDone() moves the transfer on, so a routine waiting on it drives it from the
// frame loop. Limits bound the connect and total time, the body size and the
// redirects; only http and https are spoken, and TLS peers are verified.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Routine.h"

namespace platform {

class WebRequest final : public Waitable {
 public:
  struct Limits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 30000;
    std::size_t maxBytes = 1U << 20U;
    long maxRedirects = 3;
  };

  // Starts the request; a request that cannot start is done at once with an error.
  static std::shared_ptr<WebRequest> Get(const std::string& url, const Limits& limits);
  static std::shared_ptr<WebRequest> Get(const std::string& url) { return Get(url, Limits{}); }
  // The client's one-time set-up (its TLS library's among it) ahead of the first request, from any
  // thread where the library's set-up is thread-safe; where it is not, the first request does it.
  static void Prepare();
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Progress; isDone() also moves the transfer on.
  bool isDone() const override;
  void Abort();

  // The outcome, once done: an error text (empty on success), status and body.
  const std::string& error() const { return error_; }
  bool succeeded() const { return isDone() && error_.empty(); }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }

  // Percent-encodes everything but the unreserved characters.
  static std::string UrlEncode(std::string_view value);

 private:
  struct Transfer;
  WebRequest();
  void Pump() const;
  void Finish(std::string error) const;

  mutable std::unique_ptr<Transfer> transfer_;
  mutable bool done_ = false;
  mutable std::string error_;
  mutable long responseCode_ = 0;
  mutable std::string body_;
};

}  // namespace platform

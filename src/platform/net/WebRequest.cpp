/*
 * Runs one GET by polling. Get sets up the libcurl handles and takes the first step; after that
 * each isDone() calls Pump, which does what can be done without waiting. Each ending goes through
 * Finish, which records the outcome and frees the Transfer. So transfer_ is there only while done_
 * is false, and Pump must not run after that. The polling state has no lock.
 */
#include "platform/net/WebRequest.h"

#include <mutex>

#include <curl/curl.h>

namespace platform {
namespace {

// Callers arriving together wait here until the one set-up has run.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

void WebRequest::Prepare() {
#ifdef CURL_VERSION_THREADSAFE
  // The macro tells only what the headers know; the feature bit asks the library actually loaded.
  if ((curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_THREADSAFE) != 0) InitCurlOnce();
#endif
}

struct WebRequest::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::string* body = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle has to leave the multi handle before either is cleaned up. Either may be null
  // when Get failed half way.
  ~Transfer() {
    if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
  }

  // libcurl takes a returned count short of what it passed as a failure. tooLarge keeps the real
  // reason for Pump; a body of exactly maxBytes still passes.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer.body->size() + bytes > transfer.maxBytes) {
      transfer.tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    transfer.body->append(data, bytes);
    return bytes;
  }
};

WebRequest::WebRequest() : transfer_(std::make_unique<Transfer>()) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const Limits& limits) {
  InitCurlOnce();
  std::shared_ptr<WebRequest> request(new WebRequest());
  Transfer& transfer = *request->transfer_;
  transfer.maxBytes = limits.maxBytes;
  // The pointer stays good because the request lives on the heap and can't be copied.
  transfer.body = &request->body_;
  transfer.multi = curl_multi_init();
  transfer.easy = curl_easy_init();
  if (transfer.multi == nullptr || transfer.easy == nullptr) {
    request->Finish("the HTTP client could not start");
    return request;
  }
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // A limit of 0 or less turns following off, so a negative one never reaches libcurl's meaning of
  // unlimited.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Refuses a body whose announced length is over the limit before it is downloaded; Write catches
  // those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  if (curl_multi_add_handle(transfer.multi, easy) != CURLM_OK) {
    request->Finish("the request could not be queued");
    return request;
  }
  request->Pump();
  return request;
}

bool WebRequest::isDone() const {
  if (!done_) Pump();
  return done_;
}

// Does nothing once done, so a finished outcome is kept.
void WebRequest::Abort() {
  if (!done_) Finish("Request aborted");
}

void WebRequest::Pump() const {
  Transfer& transfer = *transfer_;
  int running = 0;
  if (curl_multi_perform(transfer.multi, &running) != CURLM_OK) {
    Finish("the HTTP client failed");
    return;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(transfer.multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Tested first, since a body cut off by Write otherwise shows up as a plain write error.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      Finish("response larger than " + std::to_string(transfer.maxBytes) + " bytes");
    } else if (result != CURLE_OK) {
      const std::string detail = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
      Finish(detail);
    } else if (responseCode_ >= 400) {
      // Statuses below 400 succeed, including a redirect left unfollowed.
      Finish("HTTP/1.1 " + std::to_string(responseCode_));
    } else {
      Finish({});
    }
    // Finish has freed the multi handle and the message with it, so the loop must not go round
    // again.
    return;
  }
}

// Destroys the Transfer, so callers must not touch their references to it afterwards. A failed
// request keeps no partial body.
void WebRequest::Finish(std::string error) const {
  done_ = true;
  error_ = std::move(error);
  if (!error_.empty()) body_.clear();
  transfer_.reset();
}

std::string WebRequest::UrlEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (const char c : value) {
    // As a signed char, a byte above 0x7F would give a negative index into kHex. The byte 0xC3
    // becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      out.push_back(c);
      continue;
    }
    out.push_back('%');
    out.push_back(kHex[byte >> 4U]);
    out.push_back(kHex[byte & 0x0FU]);
  }
  return out;
}

}  // namespace platform

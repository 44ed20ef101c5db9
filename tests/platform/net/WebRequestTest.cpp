/*
 * Checks how web requests are encoded, refused, aborted and prepared, using nothing beyond the
 * loopback address. Refused addresses are polled through isDone() for a bounded number of tries,
 * so a request that never ends fails the test instead of hanging it. Tests that need a transfer
 * still under way point it at a local socket that stays silent, then end it with Abort().
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

// A local server that takes connections and never answers: a request to it
// stays open until aborted, whatever the machine's network.
class SilentServer {
 public:
  SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind lets the system pick a free one and getsockname writes it
    // back into address. Nothing calls accept: the kernel completes the handshake for connections
    // waiting in the listen queue.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "could not open a local listening socket";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

 private:
  int fd_;
  int port_ = 0;
};

struct EncodeCase {
  const char* raw;
  const char* encoded;
};

class UrlEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeTest, EncodesEverythingButTheUnreservedCharacters) {
  EXPECT_EQ(platform::WebRequest::UrlEncode(GetParam().raw), GetParam().encoded);
}

// Escapes go byte by byte: the two UTF-8 bytes C3 A9 of one letter become %C3%A9. A space becomes
// %20, not a plus sign.
INSTANTIATE_TEST_SUITE_P(Values, UrlEncodeTest,
                         ::testing::Values(EncodeCase{"Sheet1", "Sheet1"}, EncodeCase{"a-b_c.d~e", "a-b_c.d~e"},
                                           EncodeCase{"p&ss=1", "p%26ss%3D1"}, EncodeCase{"two words", "two%20words"},
                                           EncodeCase{"x#y?z/", "x%23y%3Fz%2F"}, EncodeCase{"\xC3\xA9", "%C3%A9"},
                                           EncodeCase{"", ""}));

TEST(WebRequest, AddressesOtherThanWebOnesEndAtOnceWithAnError) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    auto request = platform::WebRequest::Get(url);
    for (int i = 0; i < 100 && !request->isDone(); ++i) {
    }
    ASSERT_TRUE(request->isDone()) << url;
    EXPECT_FALSE(request->succeeded()) << url;
    EXPECT_FALSE(request->error().empty()) << url;
    EXPECT_TRUE(request->text().empty()) << url;
  }
}

TEST(WebRequest, AbortEndsARequestWithAnError) {
  const SilentServer server;
  auto request = platform::WebRequest::Get(server.url());
  request->Abort();
  // No polling here: the request must already be done when Abort() returns.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Request aborted");
}

// The start-up sets the client up on a thread of its own while the main thread goes on; requests then start as ever.
TEST(WebRequestThreads, ASetUpOnOtherThreadsLeavesRequestsWorking) {
  std::thread first(&platform::WebRequest::Prepare);
  std::thread second(&platform::WebRequest::Prepare);
  // Both threads are joined before the first request, since destroying a joinable std::thread
  // terminates the program.
  first.join();
  second.join();
  auto request = platform::WebRequest::Get("ftp://127.0.0.1/x");
  for (int i = 0; i < 100 && !request->isDone(); ++i) {
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->error().empty()) << "the address is still checked";
  const SilentServer server;
  auto aborted = platform::WebRequest::Get(server.url());
  // The server never replies, so this check does not race against a quick answer.
  EXPECT_FALSE(aborted->isDone()) << "a web address starts its transfer";
  aborted->Abort();
}

}  // namespace

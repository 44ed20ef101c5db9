#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct EncodeCase {
  const char* raw;
  const char* encoded;
};

class UrlEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeTest, EncodesEverythingButTheUnreservedCharacters) {
  EXPECT_EQ(platform::WebRequest::UrlEncode(GetParam().raw), GetParam().encoded);
}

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
  auto request = platform::WebRequest::Get("http://192.0.2.1:9/never");
  request->Abort();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Request aborted");
}

// The start-up sets the client up on a thread of its own while the main thread goes on; requests then start as ever.
TEST(WebRequestThreads, ASetUpOnOtherThreadsLeavesRequestsWorking) {
  std::thread first(&platform::WebRequest::Prepare);
  std::thread second(&platform::WebRequest::Prepare);
  first.join();
  second.join();
  auto request = platform::WebRequest::Get("ftp://127.0.0.1/x");
  for (int i = 0; i < 100 && !request->isDone(); ++i) {
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->error().empty()) << "the address is still checked";
  auto aborted = platform::WebRequest::Get("http://192.0.2.1:9/never");
  EXPECT_FALSE(aborted->isDone()) << "a web address starts its transfer";
  aborted->Abort();
}

}  // namespace

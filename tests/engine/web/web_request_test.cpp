/*
 * Runs web requests against a local test server and checks what arrives on either side. On the
 * engine's virtual clock a request is finished exactly one frame after it was made, whether it
 * succeeds or fails, and Fetch holds each test to that. One test swaps in an engine with default
 * options to show that frames go on while the server is silent. The last test covers percent
 * encoding alone.
 */
#include "engine/web/web_request.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/error.h"
#include "engine/web/url.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace modara {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WebRequestTest : public EngineTest {
 protected:
  // Even a query that is refused must not be done before the frame has run, so callers see one
  // order of events for success and failure alike.
  WebReply Fetch(WebQuery query) {
    const WebRequest request(std::move(query));
    EXPECT_FALSE(request.IsDone());
    RunFrames(1);
    EXPECT_TRUE(request.IsDone());
    return request.Reply();
  }

  TestServer server;
};

TEST_F(WebRequestTest, TakesOneVirtualFrameHoweverSlowTheServerIs) {
  // The explicit length of 3 keeps the zero byte, at which a plain literal would end. It shows
  // that bodies are handled by size.
  server.SetAnswer({.body = std::string("a\0b", 3), .delay = 100ms});
  const WebReply reply = Fetch({.url = server.Url() + "/path?x=1",
                                .method = "PUT",
                                .headers = {{"cookie", "a=b"}},
                                .body = "sent"});
  EXPECT_TRUE(reply.Succeeded());
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, std::string("a\0b", 3));
  EXPECT_THAT(server.TakeRequests(), testing::ElementsAre(testing::FieldsAre(
                                         "PUT", "/path?x=1", testing::_, "a=b", "sent")));
}

TEST_F(WebRequestTest, BadRepliesFailInOrder) {
  const struct {
    TestServer::Answer answer;
    const char* error;
  } cases[] = {
      {{.status = 500, .body = "oops"}, "500"},
      {{.body = "late", .delay = 5s}, "Timeout"},
      {{.body = "half", .cutOff = true}, "partial"},
      {{.body = std::string(2000, 'x')}, "too long"},
      {{.status = 302, .location = "file:///etc/passwd"}, "protocol"},
      {{.status = 302, .location = "/again"}, "redirects"},
  };
  // Only the delayed answer gets the short timeout, so a slow machine can't turn another case into
  // a timeout.
  for (const auto& [answer, error] : cases) {
    server.SetAnswer(answer);
    const float timeout = answer.delay > 0s ? 0.1f : 20;
    const WebReply reply =
        Fetch({.url = server.Url(), .timeoutSeconds = timeout, .maxReplyBytes = 1000});
    EXPECT_THAT(reply.error, HasSubstr(error));
    // An HTTP error status keeps the server's body, but a reply that was cut off, oversized or
    // wrongly redirected hands over no partial data.
    EXPECT_EQ(reply.body, answer.status == 500 ? "oops" : "");
  }
}

TEST_F(WebRequestTest, UnsafeQueriesAreNeverSent) {
  // Covered are a foreign scheme, a missing server, a missing scheme, and line breaks in the
  // address or a header, which could otherwise start a header of their own.
  const WebQuery queries[] = {
      {.url = "file:///etc/passwd"},
      {.url = "/no/server"},
      {.url = server.Url().substr(std::string_view("http://").size())},
      {.url = server.Url() + "/a\r\nb"},
      {.url = server.Url(), .headers = {{"cookie", "a\r\nInjected: 1"}}},
      {.url = server.Url(), .headers = {{"cookie", "a\nb"}}},
  };
  for (const WebQuery& query : queries) EXPECT_FALSE(Fetch(query).Succeeded()) << query.url;
  EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(WebRequestTest, ACertificateThatNobodyVouchesForIsRefused) {
  TestServer impostor(TestServer::Security::SelfSigned);
  EXPECT_THAT(Fetch({.url = impostor.Url()}).error, HasSubstr("certificate"));
  // The connection fails at the certificate, before any request, with its headers and body, has
  // been sent.
  EXPECT_THAT(impostor.TakeRequests(), testing::IsEmpty());
}

TEST_F(WebRequestTest, OnTheRealClockNeitherAskingNorGivingUpWaitsForTheServer) {
  engine.reset();
  engine.emplace(EngineOptions{});
  server.SetAnswer({.delay = 60s});
  const auto start = std::chrono::steady_clock::now();
  {
    // The loop below waits until the server holds the request, so that it is truly under way when
    // it is abandoned. Leaving the block destroys it, and the time check afterwards includes that
    // destruction: it must not sit out the 60 seconds.
    const WebRequest request({.url = server.Url()});
    while (server.TakeRequests().empty()) std::this_thread::sleep_for(1ms);
    RunFrames(3);
    EXPECT_FALSE(request.IsDone());
    EXPECT_THROW(request.Reply(), Error);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(Url, PercentEncodingLeavesOrdinaryTokensAlone) {
  EXPECT_EQ(PercentEncode("0f-A_9.~"), "0f-A_9.~");
  // Encoding works on UTF-8 bytes, so é becomes two escapes, %C3 and %A9.
  EXPECT_EQ(PercentEncode("a&b=c d\né"), "a%26b%3Dc%20d%0A%C3%A9");
}

}  // namespace
}  // namespace modara

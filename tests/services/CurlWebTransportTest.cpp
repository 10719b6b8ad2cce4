/*
 * Runs real requests through CurlWebTransport against a loopback server, from sending to the
 * finished status, text, error and headers. The fixture installs the transport in the request
 * service, so creating a WebRequest is enough to send it, and RunUntilDone then alternates between
 * waiting on sockets and stepping frames. The server is told how many requests to expect and
 * builds its reply in a callback. Tests that inspect the received request lines call Join first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/services/CurlWebTransport.h"
#include "platform/services/WebRequest.h"
#include "platform/services/WebRequestService.h"
#include "tests/services/LoopbackServer.h"
#include "tests/support/RuntimeFixture.h"

namespace services_test {
namespace {

using services::CurlWebTransport;
using services::WebRequest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class CurlRequests : public testing_support::RuntimeFixture {
 protected:
  CurlRequests() {
    auto transport = std::make_unique<CurlWebTransport>();
    // Taken before the move, which leaves the unique_ptr empty. The service owns the transport
    // from then on, and this pointer does not keep it alive.
    curl_ = transport.get();
    services::WebRequestService::Current().set_transport(std::move(transport));
  }

  // Frames until the request is done, blocking on its sockets in between; the
  // bound only keeps a broken build from hanging.
  void RunUntilDone(const WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
      // Waiting alone does not finish a request; the frame after it lets the service take in what
      // has arrived.
      curl_->WaitForActivity(100);
      StepFrames(1);
    }
    // A failed ASSERT returns from this helper only, so the calling test still carries on with its
    // own checks.
    ASSERT_TRUE(request.isDone());
  }

  CurlWebTransport* curl_ = nullptr;
};

TEST_F(CurlRequests, AnswerBringsStatusTextAndUpperCasedHeaders) {
  LoopbackServer server(1, [](const std::string&) {
    return LoopbackServer::Answer(
        200, "OK",
        {"Date: Sun, 06 Nov 1994 08:49:37 GMT", "x-Mixed-Case: one", "X-MIXED-case: two"}, "hello");
  });
  const WebRequest request(server.url("/home"));
  RunUntilDone(request);
  // Waits for the server to finish, so the list of request lines is complete before it is read.
  server.Join();

  EXPECT_THAT(server.requestLines(), ElementsAre("GET /home HTTP/1.1"));
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(request.text(), "hello");
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.headers().at("DATE"), "Sun, 06 Nov 1994 08:49:37 GMT");
  // The two spellings differ only in case, so they fall under one upper-cased name with their
  // values joined in order of arrival.
  EXPECT_EQ(request.headers().at("X-MIXED-CASE"), "one, two");
  // Lookup is case-sensitive, so callers must ask for the upper-cased name.
  EXPECT_FALSE(request.headers().contains("Date"));
}

TEST_F(CurlRequests, ErrorStatusKeepsTheAnswerAndSetsTheError) {
  LoopbackServer server(1, [](const std::string&) {
    return LoopbackServer::Answer(404, "Not Found", {"Date: Sun, 06 Nov 1994 08:49:37 GMT"},
                                  "no such page");
  });
  const WebRequest request(server.url("/missing"));
  RunUntilDone(request);

  EXPECT_EQ(request.status(), 404);
  EXPECT_EQ(request.text(), "no such page");
  // An HTTP error still counts as an answer: the error is set, but the body and headers stay
  // readable.
  EXPECT_EQ(request.error(), "HTTP status 404");
  EXPECT_TRUE(request.headers().contains("DATE"));
}

TEST_F(CurlRequests, RedirectIsFollowedAndOnlyTheFinalAnswersHeadersRemain) {
  LoopbackServer server(2, [](const std::string& request) {
    // rfind with position 0 tests for a prefix, and the space after the path keeps a longer path
    // from matching.
    if (request.rfind("GET /old ", 0) == 0) {
      return LoopbackServer::Answer(302, "Found", {"Location: /new", "X-Hop: first"}, "moved");
    }
    return LoopbackServer::Answer(200, "OK", {"Date: Mon, 07 Nov 1994 08:49:37 GMT"}, "arrived");
  });
  const WebRequest request(server.url("/old"));
  RunUntilDone(request);
  server.Join();

  EXPECT_THAT(server.requestLines(), ElementsAre("GET /old HTTP/1.1", "GET /new HTTP/1.1"));
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(request.text(), "arrived");
  EXPECT_EQ(request.headers().at("DATE"), "Mon, 07 Nov 1994 08:49:37 GMT");
  // Headers of the 302 answer are dropped once the next one begins; otherwise its X-Hop and
  // Location would mix with those of the 200.
  EXPECT_FALSE(request.headers().contains("X-HOP"));
  EXPECT_FALSE(request.headers().contains("LOCATION"));
}

TEST_F(CurlRequests, NoAnswerWithinTheTimeOutEndsWithAnError) {
  LoopbackServer server(1, [](const std::string&) { return std::string(); });
  const WebRequest request(server.url("/slow"), 0.2);
  RunUntilDone(request);

  EXPECT_EQ(request.status(), 0);
  // The first letter is left out so that the check holds whether the message starts with a capital
  // or not.
  EXPECT_THAT(request.error(), HasSubstr("imed out"));
  EXPECT_THAT(request.headers(), IsEmpty());
}

TEST_F(CurlRequests, SecureRequestToAPlainServerFails) {
  LoopbackServer server(1, [](const std::string&) {
    return LoopbackServer::Answer(200, "OK", {"Date: Sun, 06 Nov 1994 08:49:37 GMT"}, "plain");
  });
  // The https scheme makes the client open with a TLS handshake that this server does not speak,
  // so the prepared 200 answer must never surface as a result. The 5-second limit ends the request
  // well inside RunUntilDone's 20.
  const WebRequest request(server.url("/", "https"), 5.0);
  RunUntilDone(request);

  EXPECT_THAT(request.error(), Not(IsEmpty()));
  EXPECT_THAT(request.headers(), IsEmpty());
  EXPECT_EQ(request.text(), "");
}

}  // namespace
}  // namespace services_test

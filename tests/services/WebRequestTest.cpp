/*
 * Drives web requests through a fake transport, so that answers, failures and hangs are scripted
 * per address and no network is involved. A test first tells the fake what to do for an address,
 * then constructs a WebRequest, which starts the transfer, and steps frames until the outcome
 * shows. The script has to come before the request. The service is reached through Current(), and
 * the fixture gives it a new fake for each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Time.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequest.h"
#include "platform/services/WebRequestService.h"
#include "tests/support/RuntimeFixture.h"

namespace services_test {
namespace {

using services::FakeWebTransport;
using services::WebRequest;
using services::WebResponse;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Waiter : public engine::Behaviour {
  ENGINE_COMPONENT(Waiter, engine::Behaviour)

 public:
  // The address is taken by value because the coroutine outlives the call: the temporary string
  // built by the caller is gone once the calling statement ends, while a parameter held by value
  // lives in the coroutine's frame. The request is a local of that frame too, so it stays alive
  // across the wait and its text can be read afterwards.
  engine::Routine Fetch(std::string url) {
    const WebRequest request(url);
    co_await request.Wait();
    resumedInFrame = engine::Time::frameCount();
    text = request.text();
  }

  std::optional<int32_t> resumedInFrame;
  std::string text;
};

class WebRequests : public testing_support::RuntimeFixture {
 protected:
  WebRequests() {
    auto transport = std::make_unique<FakeWebTransport>();
    // Taken before the move, since the service owns the fake from then on. The pointer is borrowed
    // and must not be used once the transport has been replaced.
    fake_ = transport.get();
    services::WebRequestService::Current().set_transport(std::move(transport));
  }

  FakeWebTransport* fake_ = nullptr;
};

class DelayedAnswer : public WebRequests, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DelayedAnswer, ShowsOnlyAfterItsFramesAndNeverWithinTheStartingFrame) {
  const int32_t delay = GetParam();
  fake_->AnswerOk("https://host/page", "body", {{"DATE", "Thu, 01 Jan 2026 00:00:00 GMT"}}, delay);
  const WebRequest request("https://host/page");
  EXPECT_FALSE(request.isDone());
  // A delay of n frames means the answer is visible after n + 1 steps: with 0 it shows after the
  // first step, with 3 it is still missing after three and there after the fourth.
  StepFrames(delay);
  EXPECT_FALSE(request.isDone());
  StepFrames(1);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(request.text(), "body");
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.headers().at("DATE"), "Thu, 01 Jan 2026 00:00:00 GMT");
}

INSTANTIATE_TEST_SUITE_P(Frames, DelayedAnswer, ::testing::Values(0, 1, 3));

TEST_F(WebRequests, WaitingRoutineResumesInTheFrameTheAnswerArrives) {
  fake_->AnswerOk("https://host/a", "fetched", {}, 2);
  auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  const int32_t started = engine::Time::frameCount();
  waiter->StartCoroutine(waiter->Fetch("https://host/a"));
  StepFrames(2);
  EXPECT_FALSE(waiter->resumedInFrame.has_value());
  StepFrames(1);
  // With a delay of 2 the answer arrives on the third step, and the routine has to resume in that
  // same frame, not one later.
  EXPECT_EQ(waiter->resumedInFrame, started + 3);
  EXPECT_EQ(waiter->text, "fetched");
}

TEST_F(WebRequests, TimeOutRunsOnTheRealTimeClock) {
  fake_->NeverAnswer("https://host/hang");
  const WebRequest limited("https://host/hang", 2.0);
  const WebRequest unlimited("https://host/hang");
  StepSeconds(1.9);
  EXPECT_FALSE(limited.isDone());
  // Brings the total to 1.9 + 0.1 = 2.0 seconds, exactly the limit.
  StepSeconds(0.1);
  ASSERT_TRUE(limited.isDone());
  EXPECT_EQ(limited.error(), "Operation timed out");
  EXPECT_EQ(limited.status(), 0);
  StepSeconds(600.0, 1.0);
  EXPECT_FALSE(unlimited.isDone());
}

// One row of the table: what the transport reports, and the error the request must then show.
struct StatusCase {
  int32_t status;
  std::string transportError;
  std::string error;
};

class StatusOutcome : public WebRequests, public ::testing::WithParamInterface<StatusCase> {};

// The transport's own error wins over the status, so a 200 with "Connection reset" still fails;
// otherwise a status outside 200 to 299 becomes the error, and 0 reads as "No answer." The body
// stays readable in failed cases as well.
TEST_P(StatusOutcome, OnlyA2xxAnswerIsASuccess) {
  WebResponse response;
  response.status = GetParam().status;
  response.error = GetParam().transportError;
  response.text = "page";
  fake_->Answer("https://host/s", response);
  const WebRequest request("https://host/s");
  StepFrames(1);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.status(), GetParam().status);
  EXPECT_EQ(request.error(), GetParam().error);
  EXPECT_EQ(request.text(), "page");
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusOutcome,
    ::testing::Values(StatusCase{200, "", ""}, StatusCase{204, "", ""}, StatusCase{299, "", ""},
                      StatusCase{304, "", "HTTP status 304"},
                      StatusCase{404, "", "HTTP status 404"},
                      StatusCase{500, "", "HTTP status 500"}, StatusCase{0, "", "No answer."},
                      StatusCase{200, "Connection reset", "Connection reset"}));

TEST_F(WebRequests, UnknownAddressFails) {
  const WebRequest request("https://nowhere/");
  StepFrames(1);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "Could not resolve host");
  EXPECT_EQ(request.status(), 0);
}

TEST_F(WebRequests, TransferIsCancelledOnceTheLastCopyIsGone) {
  fake_->NeverAnswer("https://host/kept");
  fake_->NeverAnswer("https://host/dropped");
  std::optional<WebRequest> copy;
  {
    const WebRequest kept("https://host/kept");
    // Copies share one transfer. When the block ends, kept is destroyed but this copy holds its
    // transfer open, while dropped had no other copy and is cancelled.
    copy = kept;
    const WebRequest dropped("https://host/dropped");
  }
  StepFrames(1);
  EXPECT_THAT(fake_->cancelled(), ElementsAre("https://host/dropped"));
  EXPECT_EQ(fake_->pendingCount(), 1u);
  copy.reset();
  StepFrames(1);
  EXPECT_THAT(fake_->cancelled(), ElementsAre("https://host/dropped", "https://host/kept"));
  EXPECT_EQ(fake_->pendingCount(), 0u);
}

TEST_F(WebRequests, TransferThatCannotStartThrowsFromTheConstructor) {
  fake_->FailToStart("https://host/broken", "no transfer");
  EXPECT_THROW(WebRequest("https://host/broken"), std::runtime_error);
  // The fake records the address even though the transfer never began, which shows that the
  // constructor did reach the transport.
  EXPECT_THAT(fake_->requested(), ElementsAre("https://host/broken"));
}

TEST_F(WebRequests, ReplacingTheTransportEndsRequestsUnderWay) {
  fake_->NeverAnswer("https://host/old");
  const WebRequest request("https://host/old");
  services::WebRequestService::Current().set_transport(std::make_unique<FakeWebTransport>());
  // No frame is stepped here: replacing the transport finishes the open request within the call,
  // so nothing is left waiting on a transport that is no longer in use.
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "The request was cancelled.");
  EXPECT_THAT(request.headers(), IsEmpty());
}

}  // namespace
}  // namespace services_test

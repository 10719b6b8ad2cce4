/*
 * Checks that callbacks posted to the main loop's queue run when frames are stepped, not inside
 * the posting call. The tests post lambdas that write to locals, step the fixture's frames, then
 * look at those locals.
 */
#include "platform/services/MainLoopQueue.h"

#include <memory>
#include <vector>

#include "platform/engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MainLoopQueueTest = testing_support::RuntimeFixture;

TEST_F(MainLoopQueueTest, AnswersInALaterFrameInTheOrderPosted) {
  std::vector<int> ran;
  services::MainLoopQueue& queue = services::MainLoopQueue::Current();
  queue.Post([&] {
    ran.push_back(1);
    // What an answer posts waits for the frame after.
    queue.Post([&] { ran.push_back(3); });
  });
  queue.Post([&] { ran.push_back(2); });
  EXPECT_THAT(ran, IsEmpty());
  // Both outer posts were made before this step, so 1 and 2 run in it; 3 is posted while 1 runs
  // and has to wait for the next step.
  StepFrames(1);
  EXPECT_THAT(ran, ElementsAre(1, 2));
  StepFrames(1);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(MainLoopQueueTest, RealSecondsPassWhileTheGameIsPaused) {
  engine::Time::set_timeScale(0.0f);
  bool ran = false;
  services::MainLoopQueue::Current().PostAfterRealSeconds(1.0, [&] { ran = true; });
  // Sixty steps make up the one second, so the callback is still outstanding after 59, even with a
  // time scale of 0.
  StepFrames(59);
  EXPECT_FALSE(ran);
  StepFrames(1);
  EXPECT_TRUE(ran);
}

TEST_F(MainLoopQueueTest, AServiceThatIsGoneAnswersNothing) {
  bool ran = false;
  auto answers = std::make_unique<services::Answerer>();
  answers->Answer([&] { ran = true; });
  // Destroying the Answerer before a frame is stepped drops the answer it had accepted.
  answers.reset();
  StepFrames(2);
  EXPECT_FALSE(ran);
}

TEST_F(MainLoopQueueTest, AFailingAnswerIsLoggedAndTheOthersRun) {
  bool ran = false;
  services::MainLoopQueue& queue = services::MainLoopQueue::Current();
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ran = true; });
  StepFrames(1);
  EXPECT_TRUE(ran);
  EXPECT_THAT(Errors(), ElementsAre("A platform service callback failed: boom"));
}

}  // namespace

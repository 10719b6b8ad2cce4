/*
 * Checks when coroutines and delayed calls run, and what stops them. A behaviour owns the routines
 * started on it; starting one runs it to its first wait, and stepped frames then resume it once
 * that wait is over. The routines write to a shared log, often with a frame number, so the tests
 * can pin down the exact frame and order. The fixture empties the log and makes a fresh host for
 * each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_log;

// Owns the routines under test and declares "Tick", so that delayed calls can find it by name.
class Host : public engine::Behaviour {
  ENGINE_COMPONENT(Host, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) { table.Add({{"Tick", &Host::Tick}}); }
  void Tick() { g_log.push_back("tick " + std::to_string(Time::frameCount())); }
};

// Marks each step with the frame it ran in; a routine that never resumes leaves one mark.
template <typename Wait>
Routine WaitOnce(Wait wait, int* resumedAt) {
  // The wait is a by-value parameter, so it lives in the coroutine frame and can be moved from.
  // The line after it runs only if the wait ends, which leaves the caller's marker untouched
  // otherwise.
  co_await std::move(wait);
  *resumedAt = Time::frameCount();
}

// The name is taken by value because the coroutine outlives the caller's string. With a count of 2
// it logs "0" when started, "1" in the first frame and "done" in the second; with 0 it finishes
// without waiting.
Routine Steps(std::string name, int count) {
  for (int i = 0; i < count; ++i) {
    g_log.push_back(name + " " + std::to_string(i));
    co_await engine::NextFrame{};
  }
  g_log.push_back(name + " done");
}

class Routines : public testing_support::RuntimeFixture {
 protected:
  Routines() {
    g_log.clear();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host;
};

TEST_F(Routines, EachWaitResumesAtItsFrameAtTimeScaleOneAndZero) {
  // Frames of 0.1 s; a routine started before frame 1. "never" is 0.
  struct Case {
    std::string wait;
    // Builds a new routine on each call, as every case is run once per time scale. It receives the
    // address for the resume frame and the frame number at the start.
    std::function<Routine(int*, int)> make;
    int atScaleOne;
    int atScaleZero;
  };
  // With frames of 0.1 s, a wait of 0.25 s is still short at 0.2 s and over at 0.3 s, so it ends
  // in frame 3. At scale zero, scaled time and physics stand still and those waits never end,
  // while the real-time wait still ends in frame 3.
  const std::vector<Case> cases = {
      {"next frame", [](int* at, int) { return WaitOnce(engine::NextFrame{}, at); }, 1, 1},
      {"0 s", [](int* at, int) { return WaitOnce(engine::WaitForSeconds{0.0f}, at); }, 1, 1},
      {"0.25 s", [](int* at, int) { return WaitOnce(engine::WaitForSeconds{0.25f}, at); }, 3, 0},
      {"0.25 s real",
       [](int* at, int) { return WaitOnce(engine::WaitForSecondsRealtime{0.25f}, at); }, 3, 3},
      {"physics step", [](int* at, int) { return WaitOnce(engine::WaitForFixedUpdate{}, at); }, 1,
       0},
      {"end of frame", [](int* at, int) { return WaitOnce(engine::WaitForEndOfFrame{}, at); }, 1,
       1},
      {"until frame 4",
       [](int* at, int start) {
         // Frame numbers keep rising from case to case, so the condition counts from the captured
         // start. It is captured by value because the condition is evaluated after this lambda has
         // returned.
         return WaitOnce(engine::WaitUntil{[start] { return Time::frameCount() >= start + 4; }},
                         at);
       },
       4, 4},
      {"while before frame 2",
       [](int* at, int start) {
         return WaitOnce(engine::WaitWhile{[start] { return Time::frameCount() < start + 2; }}, at);
       },
       2, 2},
  };
  for (float scale : {1.0f, 0.0f}) {
    for (const Case& c : cases) {
      Time::set_timeScale(scale);
      GameObject* go = GameObject::Create(c.wait);
      auto* owner = go->AddComponent<Host>();
      const int start = Time::frameCount();
      int resumedAt = -1;
      owner->StartCoroutine(c.make(&resumedAt, start));
      StepFrames(10, 0.1);
      const int expected = scale == 1.0f ? c.atScaleOne : c.atScaleZero;
      // A marker still at -1 means the routine never resumed, which the table writes as 0.
      EXPECT_EQ(resumedAt == -1 ? 0 : resumedAt - start, expected)
          << c.wait << " at time scale " << scale;
      // Ends a routine that is still waiting before the local marker it points to goes out of
      // scope.
      engine::Object::DestroyImmediate(go);
    }
  }
}

TEST_F(Routines, ARoutineRunsToItsFirstWaitWhenStarted) {
  host->StartCoroutine(Steps("a", 2));
  EXPECT_THAT(g_log, ElementsAre("a 0"));
  StepFrames(3);
  EXPECT_THAT(g_log, ElementsAre("a 0", "a 1", "a done"));
}

TEST_F(Routines, StopByHandleByNameAndAll) {
  const engine::RoutineHandle one = host->StartCoroutine("walk", Steps("one", 5));
  host->StartCoroutine("walk", Steps("two", 5));
  host->StartCoroutine("other", Steps("three", 5));
  host->StartCoroutine(Steps("four", 5));
  // The handle stops "one" alone, although "two" was started under the same name.
  host->StopCoroutine(one);
  StepFrames(1);
  EXPECT_THAT(g_log,
              ElementsAre("one 0", "two 0", "three 0", "four 0", "two 1", "three 1", "four 1"));
  g_log.clear();
  host->StopCoroutine("walk");  // every routine of that name
  StepFrames(1);
  EXPECT_THAT(g_log, ElementsAre("three 2", "four 2"));
  g_log.clear();
  host->StopAllCoroutines();
  StepFrames(1);
  EXPECT_THAT(g_log, IsEmpty());
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectStopsItsRoutinesForGood) {
  host->StartCoroutine(Steps("a", 5));
  // Reactivating at once does not revive the routine: three frames later its log still holds just
  // the first step.
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  StepFrames(3);
  EXPECT_THAT(g_log, ElementsAre("a 0"));

  auto* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(Steps("b", 5));
  // The destroy takes effect at the end of the next frame, so the routine still gets one more
  // step, "b 1".
  engine::Object::Destroy(other->gameObject());
  StepFrames(3);
  EXPECT_THAT(g_log, ElementsAre("a 0", "b 0", "b 1"));
}

TEST_F(Routines, DisablingTheBehaviourLeavesItsRoutinesRunning) {
  host->StartCoroutine(Steps("a", 1));
  // Unlike deactivating the object, this leaves the routine alive, and it finishes in the next
  // frame.
  host->set_enabled(false);
  StepFrames(1);
  EXPECT_THAT(g_log, ElementsAre("a 0", "a done"));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  host->gameObject()->SetActive(false);
  // The returned handle is false and the body does not run at all, not even up to its first wait.
  EXPECT_FALSE(host->StartCoroutine(Steps("a", 1)));
  EXPECT_THAT(g_log, IsEmpty());
  EXPECT_THAT(Errors(), ElementsAre("Coroutine couldn't be started because the the game object "
                                    "'host' is inactive!"));
}

Routine WaitFor(engine::RoutineHandle other, std::string name) {
  co_await other;
  g_log.push_back(name + " after, frame " + std::to_string(Time::frameCount()));
}

TEST_F(Routines, WaitingOnAnotherRoutineResumesWhenItEnds) {
  const engine::RoutineHandle worker = host->StartCoroutine(Steps("worker", 2));
  // The worker ends in frame 2, and the waiter goes on in that same frame, not one later.
  host->StartCoroutine(WaitFor(worker, "waiter"));
  StepFrames(2);
  EXPECT_THAT(g_log, ElementsAre("worker 0", "worker 1", "worker done", "waiter after, frame 2"));
}

TEST_F(Routines, WaitingOnAFinishedRoutineResumesAtOnce) {
  // With a count of 0 this routine is over before StartCoroutine returns, so waiting on its handle
  // does not suspend and the waiter logs in frame 0.
  const engine::RoutineHandle done = host->StartCoroutine(Steps("quick", 0));
  host->StartCoroutine(WaitFor(done, "waiter"));
  EXPECT_THAT(g_log, ElementsAre("quick done", "waiter after, frame 0"));
}

Routine Outer() {
  g_log.push_back("outer begins");
  // Awaits the routine itself without starting it on a behaviour, so it runs as part of this one.
  // When it ends, the parent goes on in the same frame.
  co_await Steps("inner", 1);
  g_log.push_back("outer ends");
}

TEST_F(Routines, ANestedRoutineIsAStepOfItsParentAndStopsWithIt) {
  host->StartCoroutine(Outer());
  StepFrames(1);
  EXPECT_THAT(g_log, ElementsAre("outer begins", "inner 0", "inner done", "outer ends"));

  g_log.clear();
  const engine::RoutineHandle outer = host->StartCoroutine(Outer());
  // Stopping the parent while it waits on the inner routine stops both: neither "inner done" nor
  // "outer ends" appears.
  host->StopCoroutine(outer);
  StepFrames(2);
  EXPECT_THAT(g_log, ElementsAre("outer begins", "inner 0"));
}

Routine Throws() {
  g_log.push_back("before");
  // Waiting first makes the exception escape during a stepped frame and not from inside
  // StartCoroutine.
  co_await engine::NextFrame{};
  throw std::runtime_error("lost target");
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  host->StartCoroutine("Attack", Throws());
  host->StartCoroutine(Steps("other", 2));
  StepFrames(3);
  // The log names the routine by the name it was started under, after the owner's class.
  EXPECT_THAT(Errors(), ElementsAre("Host.Attack: lost target"));
  EXPECT_THAT(g_log, ElementsAre("before", "other 0", "other 1", "other done"));
}

TEST_F(Routines, ARoutineStartedOnAnotherBehaviourBelongsToIt) {
  auto* shield = GameObject::Create("shield")->AddComponent<Host>();
  shield->StartCoroutine(Steps("recoil", 3));
  host->StopAllCoroutines();  // not host's
  StepFrames(1);
  shield->gameObject()->SetActive(false);
  StepFrames(2);
  EXPECT_THAT(g_log, ElementsAre("recoil 0", "recoil 1"));
}

Routine StopsItself(Host* self) {
  g_log.push_back("running");
  // Stops the routine that is running this line. The current step still finishes, and the routine
  // is dropped at its next wait.
  self->gameObject()->SetActive(false);
  g_log.push_back("still in this step");
  co_await engine::NextFrame{};
  g_log.push_back("never");
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  host->StartCoroutine(StopsItself(host));
  // The object is active again before the next frame, so the missing last entry shows that the
  // routine was ended and not merely paused.
  host->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_THAT(g_log, ElementsAre("running", "still in this step"));
}

TEST_F(Routines, InvokesCallTheNamedHandlerAfterScaledTime) {
  // With frames of 0.1 s, the single call due at 0.25 s comes in frame 3. The repeating one is due
  // at 0.5 s and 0.7 s, so in frames 5 and 7; its next call at 0.9 s is cancelled beforehand.
  host->Invoke("Tick", 0.25f);
  host->InvokeRepeating("Tick", 0.5f, 0.2f);
  EXPECT_TRUE(host->IsInvoking("Tick"));
  StepFrames(7, 0.1);
  host->CancelInvoke("Tick");
  EXPECT_FALSE(host->IsInvoking());
  StepFrames(5, 0.1);
  EXPECT_THAT(g_log, ElementsAre("tick 3", "tick 5", "tick 7"));

  // No handler has this name, which ends in a logged error and not in an exception.
  host->Invoke("Missing", 0.0f);
  StepFrames(1);
  EXPECT_THAT(Errors(), ElementsAre("Trying to Invoke method: Host.Missing couldn't be called."));
}

TEST_F(Routines, InvokesStandStillAtTimeScaleZero) {
  host->Invoke("Tick", 0.1f);
  Time::set_timeScale(0.0f);
  // Five frames pass without adding scaled time. Frame 6 adds the 0.1 s that the call was waiting
  // for, and the frame number shows that frames are counted even while time stands still.
  StepFrames(5, 0.1);
  EXPECT_THAT(g_log, IsEmpty());
  Time::set_timeScale(1.0f);
  StepFrames(1, 0.1);
  EXPECT_THAT(g_log, ElementsAre("tick 6"));
}

}  // namespace
}  // namespace engine_test

/*
 * Checks how RoutineHost runs routines under string tags. Each tag has a child object under one
 * _RoutineHost object, and routines started with the same tag share it. A start takes either an
 * action to run at the end or a flag asking for the tag object to be removed once the tag has no
 * routine left. The tests step frames by hand and compare the order of events in a shared list and
 * the children present.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/RoutineHost.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::RoutineHost;
using engine::GameObject;
using engine::Ref;
using engine::Routine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by the routines and finishing actions; the fixture's constructor empties it so that no
// test sees another's events.
std::vector<std::string> g_events;

// Waits `frames` frames, then notes that it ended.
Routine Job(std::string name, int frames) {
  // Nothing is noted until the host starts the routine; it then runs inside that call up to its
  // first wait, or to its end when frames is 0. The name is taken by value because the coroutine
  // can outlive the caller's argument.
  g_events.push_back(name + " began");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  g_events.push_back(name + " ended");
}

class RoutineHosting : public testing_support::RuntimeFixture {
 protected:
  RoutineHosting() {
    g_events.clear();
    engine::SceneManager::RegisterScene("empty", [] {});
  }

  static GameObject* Host() { return GameObject::Find("_RoutineHost"); }
  // The host's children of that name.
  static std::vector<GameObject*> TagObjects(const std::string& tag) {
    std::vector<GameObject*> found;
    if (GameObject* host = Host()) {
      for (const auto& child : host->children()) {
        if (child->name() == tag) found.push_back(child.get());
      }
    }
    return found;
  }
  // The text is captured by value, since the action can run frames after the caller's string is
  // gone.
  static std::function<void()> Note(std::string event) {
    return [event] { g_events.push_back(event); };
  }
};

TEST_F(RoutineHosting, RoutinesOfOneTagShareOneChildOfTheHost) {
  RoutineHost::StartRoutine(Job("a", 1), "net", Note("a finished"));
  RoutineHost::StartRoutine(Job("b", 2), "net", Note("b finished"));
  ASSERT_NE(Host(), nullptr);
  EXPECT_EQ(Host()->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(TagObjects("net").size(), 1u);
  StepFrames(2);
  EXPECT_THAT(g_events,
              ElementsAre("a began", "b began", "a ended", "a finished", "b ended", "b finished"));
  EXPECT_EQ(TagObjects("net").size(), 1u);
}

TEST_F(RoutineHosting, ClearOnFinishRemovesTheTagObjectOnceTheRoutineHasEnded) {
  RoutineHost::StartRoutine(Job("a", 2), "getServerTime", true);
  StepFrames(1);
  EXPECT_EQ(TagObjects("getServerTime").size(), 1u);
  StepFrames(1);
  EXPECT_THAT(g_events, ElementsAre("a began", "a ended"));
  EXPECT_TRUE(TagObjects("getServerTime").empty());
  RoutineHost::StartRoutine(Job("b", 1), "getServerTime", true);
  EXPECT_EQ(TagObjects("getServerTime").size(), 1u) << "the next start makes a new one";
}

TEST_F(RoutineHosting, WithoutClearOnFinishTheTagObjectStaysAndIsReused) {
  RoutineHost::StartRoutine(Job("a", 1), "net", false);
  StepFrames(1);
  ASSERT_EQ(TagObjects("net").size(), 1u);
  // A Ref turns false when its object is destroyed, so the comparison at the end fails if the tag
  // object was replaced.
  const Ref<GameObject> kept(TagObjects("net")[0]);
  RoutineHost::StartRoutine(Job("b", 1), "net", false);
  StepFrames(1);
  EXPECT_THAT(g_events, ElementsAre("a began", "a ended", "b began", "b ended"));
  EXPECT_THAT(TagObjects("net"), ElementsAre(kept.get()));
}

TEST_F(RoutineHosting, ClearingWaitsForTheLastRoutineOfTheTag) {
  // Removing the object when the first ends would silently end the others.
  RoutineHost::StartRoutine(Job("short", 1), "sync", true);
  // The short job ends in frame 1 and the long one in frame 3, so the object must outlast the
  // first end by two frames.
  RoutineHost::StartRoutine(Job("long", 3), "sync", true);
  StepFrames(1);
  EXPECT_EQ(TagObjects("sync").size(), 1u);
  StepFrames(2);
  EXPECT_THAT(g_events, ElementsAre("short began", "long began", "short ended", "long ended"));
  EXPECT_TRUE(TagObjects("sync").empty());
}

TEST_F(RoutineHosting, AClearAskedForWhileAnotherRoutineRunsHappensWhenThatOneEnds) {
  RoutineHost::StartRoutine(Job("short", 1), "sync", true);
  // This start does not ask for clearing; the request made by the first one stays with the tag and
  // is carried out after the long job has finished.
  RoutineHost::StartRoutine(Job("long", 2), "sync", Note("long finished"));
  StepFrames(1);
  EXPECT_EQ(TagObjects("sync").size(), 1u);
  StepFrames(1);
  EXPECT_THAT(g_events, ElementsAre("short began", "long began", "short ended", "long ended",
                                    "long finished"));
  EXPECT_TRUE(TagObjects("sync").empty());
}

TEST_F(RoutineHosting, ARoutineStartedFromAFinishingActionKeepsTheTagObject) {
  // b begins in the same frame in which a ends, and the tag object is there for it. Frame 2 ends
  // b, whose own flag then removes the object.
  RoutineHost::StartRoutine(Job("a", 1), "chain",
                            [] { RoutineHost::StartRoutine(Job("b", 1), "chain", true); });
  StepFrames(1);
  EXPECT_EQ(TagObjects("chain").size(), 1u);
  StepFrames(1);
  EXPECT_THAT(g_events, ElementsAre("a began", "a ended", "b began", "b ended"));
  EXPECT_TRUE(TagObjects("chain").empty());
}

TEST_F(RoutineHosting, ARoutineThatNeverWaitsFinishesInsideTheStart) {
  // No frame is stepped in this test: with zero waits the end, the action and the removal all
  // happen before StartRoutine returns.
  RoutineHost::StartRoutine(Job("now", 0), "instant", Note("finished"));
  EXPECT_THAT(g_events, ElementsAre("now began", "now ended", "finished"));
  RoutineHost::StartRoutine(Job("again", 0), "gone", true);
  EXPECT_TRUE(TagObjects("gone").empty());
}

TEST_F(RoutineHosting, AnEmptyTagStartsNothing) {
  DebugU::set_enabled(true);
  ClearLog();
  // The jobs are created but never begun, and not even the host is made.
  RoutineHost::StartRoutine(Job("a", 1), "", Note("finished"));
  RoutineHost::StartRoutine(Job("b", 1), "", true);
  StepFrames(1);
  EXPECT_THAT(g_events, IsEmpty());
  EXPECT_EQ(Host(), nullptr);
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(RoutineHosting, StopRoutineOnAnUnknownTagWarnsAndChangesNothing) {
  DebugU::set_enabled(true);
  ClearLog();
  // A stop must not create the host just to find nothing in it.
  RoutineHost::StopRoutine("never");
  EXPECT_EQ(Host(), nullptr);
  RoutineHost::StartRoutine(Job("a", 1), "net", false);
  RoutineHost::StopRoutine("other");
  StepFrames(1);
  EXPECT_THAT(g_events, ElementsAre("a began", "a ended"));
  EXPECT_THAT(Warnings(), ElementsAre("[RoutineHost] helper[never] wasn't found.",
                                      "[RoutineHost] helper[other] wasn't found."));
  DebugU::set_enabled(false);
  ClearLog();
  RoutineHost::StopRoutine("never");
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(RoutineHosting, TheHostIsAnnouncedAndNamedInColourInTheEditor) {
  // The editor flag alone turns the switch on, so no switch warning is in the log and nothing has
  // to be cleared first.
  engine::Application::set_isEditor(true);
  RoutineHost::StartRoutine(Job("a", 1), "net", false);
  RoutineHost::StopRoutine("never");
  EXPECT_THAT(Logged(),
              ElementsAre("[<color=#A082FF>AutoSingleton</color><<color=#80C74F>RoutineHost</"
                          "color>>] An instance of RoutineHost has been instantiated as "
                          "_RoutineHost;",
                          "[<color=#80C74F>RoutineHost</color>] helper[never] wasn't found."));
}

TEST_F(RoutineHosting, StopRoutineEndsEveryRoutineOfThatTagOnly) {
  RoutineHost::StartRoutine(Job("a", 2), "net", false);
  RoutineHost::StartRoutine(Job("b", 2), "net", false);
  RoutineHost::StartRoutine(Job("c", 2), "ui", false);
  StepFrames(1);
  // All three jobs have one wait left here; c still ends in the next frame because its tag is
  // another.
  RoutineHost::StopRoutine("net");
  StepFrames(2);
  EXPECT_THAT(g_events, ElementsAre("a began", "b began", "c began", "c ended"));
  EXPECT_EQ(TagObjects("net").size(), 1u);
}

TEST_F(RoutineHosting, StoppingClearingRoutinesRemovesTheirObjectOnce) {
  RoutineHost::StartRoutine(Job("a", 3), "net", true);
  RoutineHost::StartRoutine(Job("b", 3), "net", true);
  RoutineHost::StopRoutine("net");
  // The removal is done by the time StopRoutine returns, without a frame, although two routines
  // asked for it.
  EXPECT_TRUE(TagObjects("net").empty());
  StepFrames(3);
  EXPECT_THAT(g_events, ElementsAre("a began", "b began"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(RoutineHosting, DisposeTagHostRemovesTheObjectAtOnceAndEndsItsRoutines) {
  RoutineHost::StartRoutine(Job("a", 2), "net", Note("a finished"));
  const Ref<GameObject> tagObject(TagObjects("net")[0]);
  RoutineHost::instance()->DisposeTagHost("net");
  // The Ref is false before any frame has run, so the removal does not wait for the end of the
  // frame.
  EXPECT_FALSE(tagObject);
  StepFrames(2);
  EXPECT_THAT(g_events, ::testing::Not(::testing::Contains("a ended")));
  RoutineHost::StartRoutine(Job("b", 1), "net", false);
  EXPECT_EQ(TagObjects("net").size(), 1u);
  RoutineHost::instance()->DisposeTagHost("unknown");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(RoutineHosting, RoutinesRunOnAcrossASceneLoad) {
  RoutineHost::StartRoutine(Job("a", 3), "net", true);
  // The host lives in the DontDestroyOnLoad scene, so the load leaves the routine, its remaining
  // waits and its clearing request intact.
  engine::SceneManager::LoadScene("empty");
  StepFrames(3);
  EXPECT_THAT(g_events, ElementsAre("a began", "a ended"));
  EXPECT_TRUE(TagObjects("net").empty());
  EXPECT_NE(Host(), nullptr);
}

}  // namespace
}  // namespace utility_test

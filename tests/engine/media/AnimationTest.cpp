/*
 * Plays clips on an Animation component through simulated frames and checks times, weights,
 * playing states and the events sent. The fixture creates a fresh object with a player and clears
 * the log; a test then adds clips, starts them, steps frames of 0.125 s and looks at the result.
 * Event checks also add an EventListener, whose handlers write to the shared g_heard, so both the
 * order and the time of the calls can be compared. Eight frames make one second, which is the key
 * to most of the numbers below.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/Animation.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimationEventArgument;
using engine::GameObject;
using engine::PlayMode;
using engine::QueueMode;
using engine::WrapMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frames of an exact binary length, so that clip times add up without rounding.
constexpr double kFrame = 0.125;

// Kept outside the listener so that entries outlive it when a handler destroys its object. The
// fixture's constructor empties it, so nothing carries over between tests.
std::vector<std::string> g_heard;

class EventListener : public engine::Behaviour {
  ENGINE_COMPONENT(EventListener, engine::Behaviour)

 public:
  // Ties the names used in AnimationEvent::functionName to the handlers. The handlers take
  // different parameters, matching the kind of argument the event carries.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({
        {"Hit", &EventListener::Hit},
        {"Step", &EventListener::Step},
        {"Count", &EventListener::Count},
        {"Say", &EventListener::Say},
        {"Halt", &EventListener::Halt},
        {"Vanish", &EventListener::Vanish},
    });
  }
  void Hit() { g_heard.push_back("Hit@" + Now()); }
  void Step(float value) {
    // Logs hundredths as a whole number, so 0.5 reads "Step 50" and no float formatting enters the
    // comparison.
    g_heard.push_back("Step " + std::to_string(static_cast<int>(value * 100)));
  }
  void Count(int value) { g_heard.push_back("Count " + std::to_string(value)); }
  void Say(const std::string& text) { g_heard.push_back("Say " + text); }
  // Stops the player from inside its own event dispatch, to test that the player copes with being
  // changed while it sends events.
  void Halt() {
    g_heard.push_back("Halt");
    GetComponent<Animation>()->Stop();
  }
  void Vanish() {
    g_heard.push_back("Vanish");
    // Takes this listener down with its object, so nothing of the instance may be used after this
    // call.
    engine::Object::DestroyImmediate(gameObject());
  }

 private:
  // Engine time in whole milliseconds. Adding 0.5 before the cast rounds to the nearest one, so
  // 0.375 s reads "375" even if the time falls a hair short.
  static std::string Now() {
    return std::to_string(static_cast<int>(engine::Time::time() * 1000 + 0.5));
  }
};

// Builds a clip in memory. The name is what Play and the index operator look up later, and the
// default wrap mode leaves the choice to the player.
std::shared_ptr<AnimationClip> Clip(std::string name, float length,
                                    WrapMode wrap = WrapMode::Default,
                                    std::vector<AnimationEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->wrapMode = wrap;
  clip->events = std::move(events);
  return clip;
}

// An event without an argument; tests that need one set the argument kind and its value
// afterwards.
AnimationEvent At(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  return e;
}

class AnimationTest : public testing_support::RuntimeFixture {
 protected:
  // The base fixture is constructed before this body runs, so the runtime it provides is there
  // when the object is created.
  AnimationTest() {
    g_heard.clear();
    object_ = GameObject::Create("hero");
    player_ = object_->AddComponent<Animation>();
  }

  // Steps the game loop: 4 frames are 0.5 s and 20 frames are 2.5 s of unscaled time.
  void Frames(int count) { StepFrames(count, kFrame); }

  // The fixture does not delete these; the object comes from GameObject::Create and the player
  // belongs to it.
  GameObject* object_;
  Animation* player_;
};

// ---------------------------------------------------------------- timing

struct TimingCase {
  // Becomes the last part of the test's name, so it has to be unique and limited to letters,
  // digits and underscores.
  const char* label;
  WrapMode clipWrap;
  // Applies where the clip's own mode is Default.
  WrapMode playerWrap;
  float speed;
  float startTime;
  int frames;
  // Expected once the frames have run, as is the time below.
  bool playing;
  float time;
};

// Joins the parameter to the existing fixture, so these cases get the same object, player and
// cleared log.
class AnimationTiming : public AnimationTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AnimationTiming, TimeAndEndFollowSpeedAndWrapMode) {
  const TimingCase& c = GetParam();
  player_->set_wrapMode(c.playerWrap);
  player_->AddClip(Clip("run", 1.0f, c.clipWrap));
  (*player_)["run"]->set_speed(c.speed);
  (*player_)["run"]->set_time(c.startTime);
  // Play carries on from the time set above instead of resetting it: the backwards case that
  // starts at 1 stands at 0.5 after four frames.
  player_->Play("run");

  Frames(c.frames);

  EXPECT_EQ(player_->IsPlaying("run"), c.playing);
  EXPECT_EQ(player_->isPlaying(), c.playing);
  EXPECT_FLOAT_EQ((*player_)["run"]->time(), c.time);
}

// Seven frames reach 0.875, short of the 1 s length, and the eighth ends a Once clip, which stops
// and rewinds to 0. Loop and PingPong times are not folded back, so 12 frames read 1.5, and
// running backwards they go negative. ClampForever stops counting at 1.0 yet still counts as
// playing. Played backwards, a Once clip ends at 0, so starting there it is over in its first
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTiming,
    ::testing::Values(
        TimingCase{"OnceBeforeEnd", WrapMode::Once, WrapMode::Default, 1.0f, 0.0f, 7, true, 0.875f},
        TimingCase{"OnceAtEndStopsAndRewinds", WrapMode::Once, WrapMode::Default, 1.0f, 0.0f, 8,
                   false, 0.0f},
        TimingCase{"DoubleSpeedEndsInHalfTheTime", WrapMode::Once, WrapMode::Default, 2.0f, 0.0f, 3,
                   true, 0.75f},
        TimingCase{"DoubleSpeedEnded", WrapMode::Once, WrapMode::Default, 2.0f, 0.0f, 4, false,
                   0.0f},
        TimingCase{"HalfSpeed", WrapMode::Once, WrapMode::Default, 0.5f, 0.0f, 8, true, 0.5f},
        TimingCase{"LoopCountsOnPastTheLength", WrapMode::Loop, WrapMode::Default, 1.0f, 0.0f, 12,
                   true, 1.5f},
        TimingCase{"PingPongKeepsPlaying", WrapMode::PingPong, WrapMode::Default, 1.0f, 0.0f, 12,
                   true, 1.5f},
        TimingCase{"ClampForeverHoldsTheLastFrame", WrapMode::ClampForever, WrapMode::Default, 1.0f,
                   0.0f, 12, true, 1.0f},
        TimingCase{"DefaultTakesThePlayersMode", WrapMode::Default, WrapMode::Loop, 1.0f, 0.0f, 12,
                   true, 1.5f},
        TimingCase{"DefaultEverywhereIsOnce", WrapMode::Default, WrapMode::Default, 1.0f, 0.0f, 8,
                   false, 0.0f},
        TimingCase{"ClipModeBeatsThePlayersMode", WrapMode::Once, WrapMode::Loop, 1.0f, 0.0f, 8,
                   false, 0.0f},
        TimingCase{"BackwardsLoopRunsBelowZero", WrapMode::Loop, WrapMode::Default, -1.0f, 0.0f, 4,
                   true, -0.5f},
        TimingCase{"BackwardsOnceFromTheEnd", WrapMode::Once, WrapMode::Default, -1.0f, 1.0f, 4,
                   true, 0.5f},
        TimingCase{"BackwardsOnceEndsAtZero", WrapMode::Once, WrapMode::Default, -1.0f, 1.0f, 8,
                   false, 0.0f},
        TimingCase{"BackwardsOnceFromZeroEndsAtOnce", WrapMode::Once, WrapMode::Default, -1.0f,
                   0.0f, 1, false, 0.0f}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.label); });

TEST_F(AnimationTest, NormalisedTimeCountsPassesOfALoop) {
  player_->AddClip(Clip("walk", 2.0f, WrapMode::Loop));
  player_->Play("walk");
  Frames(20);  // 2.5 s
  EXPECT_FLOAT_EQ((*player_)["walk"]->normalizedTime(), 1.25f);
}

TEST_F(AnimationTest, TimeStandsStillAtTimeScaleZeroAndWhileDisabled) {
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->Play("walk");
  Frames(2);
  engine::Time::set_timeScale(0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ((*player_)["walk"]->time(), 0.25f);
  // Restored before the player is disabled, so that the second standstill can come from nothing
  // but the disabling.
  engine::Time::set_timeScale(1.0f);
  player_->set_enabled(false);
  Frames(4);
  EXPECT_FLOAT_EQ((*player_)["walk"]->time(), 0.25f);
  player_->set_enabled(true);
  Frames(1);
  // One frame past 0.25: the eight idle frames are not caught up on.
  EXPECT_FLOAT_EQ((*player_)["walk"]->time(), 0.375f);
}

// Twelve frames are 1.5 s, more than the clip's length. It is still playing at 0.75 because the
// rewind began its count again after six.
TEST_F(AnimationTest, RewindRestartsAPlayingClip) {
  player_->AddClip(Clip("attack1", 1.0f, WrapMode::Once));
  player_->Play("attack1");
  Frames(6);
  player_->Rewind("attack1");
  Frames(6);
  EXPECT_TRUE(player_->IsPlaying("attack1"));
  EXPECT_FLOAT_EQ((*player_)["attack1"]->time(), 0.75f);
}

TEST_F(AnimationTest, PlayStopsTheOthersOfItsLayerOnly) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("wave", 1.0f, WrapMode::Loop));
  (*player_)["wave"]->set_layer(1);
  player_->Play("idle");
  player_->Play("wave");
  Frames(2);
  // Takes effect within the call: idle is stopped and back at 0 before another frame runs, while
  // wave, on layer 1, goes on.
  player_->Play("walk");
  EXPECT_FALSE(player_->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*player_)["idle"]->time(), 0.0f);
  EXPECT_TRUE(player_->IsPlaying("wave"));
  // StopAll reaches across layers, so wave ends too.
  player_->Play("idle", PlayMode::StopAll);
  EXPECT_FALSE(player_->IsPlaying("walk"));
  EXPECT_FALSE(player_->IsPlaying("wave"));
}

// A failed request must leave the running clip alone. Play reports it by returning false,
// PlayQueued by returning null, and both log a warning whose exact text and order are compared
// here.
TEST_F(AnimationTest, PlayingAnUnknownClipWarnsAndChangesNothing) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->Play("idle");
  EXPECT_FALSE(player_->Play("dance"));
  EXPECT_EQ(player_->PlayQueued("dance"), nullptr);
  EXPECT_TRUE(player_->IsPlaying("idle"));
  EXPECT_THAT(
      Warnings(),
      ElementsAre(
          "Animation.Play: the animation state dance could not be played because it couldn't be "
          "found!",
          "Animation.PlayQueued: the animation state dance could not be played because it couldn't "
          "be found!"));
}

TEST_F(AnimationTest, StopEndsEveryClipAndRewindsIt) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->Play("idle");
  Frames(3);
  player_->Stop();
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_FLOAT_EQ((*player_)["idle"]->time(), 0.0f);
}

// ---------------------------------------------------------------- cross-fades

TEST_F(AnimationTest, CrossFadeBlendsOverItsLengthThenStopsTheOldClip) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->Play("idle");
  Frames(1);
  // Four frames long. After two both weights are 0.5; after four idle is stopped and rewound.
  // Walk's time runs from the start of the fade, so it has reached 0.5 by then.
  player_->CrossFade("walk", 0.5f);

  Frames(2);
  EXPECT_TRUE(player_->IsPlaying("idle"));
  EXPECT_TRUE(player_->IsPlaying("walk"));
  EXPECT_FLOAT_EQ((*player_)["idle"]->weight(), 0.5f);
  EXPECT_FLOAT_EQ((*player_)["walk"]->weight(), 0.5f);

  Frames(2);
  EXPECT_FALSE(player_->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*player_)["idle"]->time(), 0.0f);
  EXPECT_TRUE(player_->IsPlaying("walk"));
  EXPECT_FLOAT_EQ((*player_)["walk"]->weight(), 1.0f);
  EXPECT_FLOAT_EQ((*player_)["walk"]->time(), 0.5f);
}

TEST_F(AnimationTest, CrossFadeBackToAFadingClipKeepsIt) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->Play("idle");
  player_->CrossFade("walk", 0.5f);
  Frames(2);
  // Idle is half faded out and due to stop. Fading back to it has to cancel that stop and hand it
  // to walk, otherwise both would end up stopped.
  player_->CrossFade("idle", 0.5f);
  Frames(4);
  EXPECT_TRUE(player_->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*player_)["idle"]->weight(), 1.0f);
  EXPECT_FALSE(player_->IsPlaying("walk"));
}

// There is no span to divide by, so the switch is complete within the call, without waiting for a
// frame.
TEST_F(AnimationTest, CrossFadeOfZeroLengthIsAPlay) {
  player_->AddClip(Clip("idle", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->Play("idle");
  player_->CrossFade("walk", 0.0f);
  EXPECT_FALSE(player_->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*player_)["walk"]->weight(), 1.0f);
}

// ---------------------------------------------------------------- queues

TEST_F(AnimationTest, QueuedClipStartsFromItsBeginningWhenTheOthersEnd) {
  player_->AddClip(Clip("attack1", 0.5f, WrapMode::Once));
  player_->AddClip(Clip("idle1", 1.0f, WrapMode::Loop));
  (*player_)["idle1"]->set_time(0.75f);
  player_->Play("attack1");
  player_->PlayQueued("idle1");

  Frames(3);
  EXPECT_FALSE(player_->IsPlaying("idle1"));
  Frames(1);  // attack1 reaches its end
  EXPECT_FALSE(player_->IsPlaying("attack1"));
  EXPECT_TRUE(player_->IsPlaying("idle1"));
  EXPECT_FLOAT_EQ((*player_)["idle1"]->time(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ((*player_)["idle1"]->time(), 0.125f);
}

// A ClampForever clip never stops by itself, so the queue must treat reaching its end as finished.
// The fade begins in that frame at weight 0 and takes two more, after which hit1 is stopped.
TEST_F(AnimationTest, QueuedClipFollowsAClipHeldOnItsLastFrame) {
  player_->AddClip(Clip("hit1", 0.5f, WrapMode::ClampForever));
  player_->AddClip(Clip("idle1", 1.0f, WrapMode::Loop));
  player_->CrossFade("hit1", 0.25f);
  player_->CrossFadeQueued("idle1", 0.25f);

  Frames(4);  // hit1 reaches its end and idle1 starts fading in
  EXPECT_TRUE(player_->IsPlaying("idle1"));
  EXPECT_FLOAT_EQ((*player_)["idle1"]->weight(), 0.0f);
  Frames(2);
  EXPECT_FALSE(player_->IsPlaying("hit1"));
  EXPECT_FLOAT_EQ((*player_)["idle1"]->weight(), 1.0f);
}

// Twenty frames are five passes of walk, and a loop has no end for the queue to wait for. Once
// walk is stopped, idle1 starts in the next frame although wave is still looping, because wave is
// on another layer.
TEST_F(AnimationTest, QueuedClipWaitsBehindALoopAndOnlyForItsOwnLayer) {
  player_->AddClip(Clip("walk", 0.5f, WrapMode::Loop));
  player_->AddClip(Clip("wave", 0.5f, WrapMode::Loop));
  player_->AddClip(Clip("idle1", 1.0f, WrapMode::Loop));
  (*player_)["wave"]->set_layer(1);
  player_->Play("walk");
  player_->Play("wave");
  player_->PlayQueued("idle1");
  Frames(20);
  EXPECT_FALSE(player_->IsPlaying("idle1"));

  player_->Stop("walk");
  Frames(1);
  EXPECT_TRUE(player_->IsPlaying("idle1"));
  EXPECT_TRUE(player_->IsPlaying("wave"));
}

// Each attack lasts two frames. The second queued clip waits for attack2, not for attack1, so the
// two queued clips do not start together.
TEST_F(AnimationTest, QueuedClipsPlayOneAfterAnother) {
  player_->AddClip(Clip("attack1", 0.25f, WrapMode::Once));
  player_->AddClip(Clip("attack2", 0.25f, WrapMode::Once));
  player_->AddClip(Clip("idle1", 1.0f, WrapMode::Loop));
  player_->Play("attack1");
  player_->PlayQueued("attack2");
  player_->PlayQueued("idle1");
  Frames(2);
  EXPECT_TRUE(player_->IsPlaying("attack2"));
  EXPECT_FALSE(player_->IsPlaying("idle1"));
  Frames(2);
  EXPECT_TRUE(player_->IsPlaying("idle1"));
}

TEST_F(AnimationTest, APlayDropsWhatWasQueuedForItsLayer) {
  player_->AddClip(Clip("attack1", 0.25f, WrapMode::Once));
  player_->AddClip(Clip("death1", 0.25f, WrapMode::ClampForever));
  player_->AddClip(Clip("idle1", 1.0f, WrapMode::Loop));
  player_->Play("attack1");
  player_->PlayQueued("idle1");
  player_->CrossFade("death1", 0.125f);
  // One second, well past the 0.25 s of death1. A held clip counts as finished for the queue, so
  // idle1 would have started by now had the cross-fade not dropped it.
  Frames(8);
  EXPECT_TRUE(player_->IsPlaying("death1"));
  EXPECT_FALSE(player_->IsPlaying("idle1"));
}

// No frame is stepped: PlayNow replaces the running clip within the call instead of waiting for a
// loop that would not end.
TEST_F(AnimationTest, PlayNowStartsAtOnce) {
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->AddClip(Clip("hit1", 1.0f, WrapMode::Once));
  player_->Play("walk");
  player_->PlayQueued("hit1", QueueMode::PlayNow);
  EXPECT_TRUE(player_->IsPlaying("hit1"));
  EXPECT_FALSE(player_->IsPlaying("walk"));
}

// ---------------------------------------------------------------- events

TEST_F(AnimationTest, EventsOfAOnceClipFireOnceEachAtTheirTimes) {
  object_->AddComponent<EventListener>();
  player_->AddClip(
      Clip("attack1", 1.0f, WrapMode::Once, {At(1.0f, "Hit"), At(0.0f, "Hit"), At(0.25f, "Hit")}));
  player_->Play("attack1");
  Frames(12);
  // Frame n advances the clip to n x 0.125 s: an event fires in the frame whose
  // step passes its time (the start counts, and so does the very end).
  EXPECT_THAT(g_heard, ElementsAre("Hit@125", "Hit@375", "Hit@1000"));
}

// The clip's time rests on the event's time for the last eight frames. Those steps of no length
// must not count as reaching the end again.
TEST_F(AnimationTest, AClipHeldOnItsLastFrameSendsItsEndEventOnce) {
  object_->AddComponent<EventListener>();
  player_->AddClip(Clip("death1", 0.5f, WrapMode::ClampForever, {At(0.5f, "Hit")}));
  player_->Play("death1");
  Frames(12);
  EXPECT_THAT(g_heard, ElementsAre("Hit@500"));
  EXPECT_TRUE(player_->IsPlaying("death1"));
}

TEST_F(AnimationTest, EventsOfALoopFireOncePerPassIncludingTheEnds) {
  object_->AddComponent<EventListener>();
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop, {At(0.5f, "Hit"), At(1.0f, "Hit")}));
  player_->Play("walk");
  // The last frame is needed for the third event at 0.5: it falls due at 2.5 s and is sent one
  // frame later.
  Frames(21);  // 2.625 s
  // A step includes its start and excludes its end, except at the end of a
  // pass: an event exactly at a frame's end fires in the next frame.
  EXPECT_THAT(g_heard, ElementsAre("Hit@625", "Hit@1000", "Hit@1625", "Hit@2000", "Hit@2625"));
}

TEST_F(AnimationTest, EventsOfABackwardsLoopFireOncePerPass) {
  object_->AddComponent<EventListener>();
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop, {At(0.25f, "Hit")}));
  (*player_)["walk"]->set_speed(-1.0f);
  player_->Play("walk");
  // Frame 6 lands exactly on -0.75, so the event goes out in frame 7, at 875 ms: going backwards,
  // a step also includes its start and leaves out its end.
  Frames(16);  // from 0 down to -2: passes 0.25 at -0.75 and -1.75
  EXPECT_THAT(g_heard, ElementsAre("Hit@875", "Hit@1875"));
}

TEST_F(AnimationTest, PingPongPassesAnEventTwicePerRoundAndATurningPointOnce) {
  object_->AddComponent<EventListener>();
  player_->AddClip(Clip("sway", 1.0f, WrapMode::PingPong, {At(0.75f, "Hit"), At(1.0f, "Hit")}));
  player_->Play("sway");
  // In a round the event at 0.75 is passed at 0.75 s and 1.25 s, and sent one frame after each.
  // The turning point is reached once, at 1 s. The second round repeats this 2 s later.
  Frames(32);  // two rounds: up to 1, down to 0, up to 1, down to 0
  EXPECT_THAT(g_heard,
              ElementsAre("Hit@875", "Hit@1000", "Hit@1375", "Hit@2875", "Hit@3000", "Hit@3375"));
}

// The argument kind says which parameter field is passed on. The last event names a function the
// listener does not have, which must pass without an error.
TEST_F(AnimationTest, EventsCarryTheirParameterAndNeedNoReceiver) {
  object_->AddComponent<EventListener>();
  AnimationEvent step = At(0.1f, "Step");
  step.argument = AnimationEventArgument::Float;
  step.floatParameter = 0.5f;
  AnimationEvent count = At(0.2f, "Count");
  count.argument = AnimationEventArgument::Int;
  count.intParameter = 3;
  AnimationEvent say = At(0.3f, "Say");
  say.argument = AnimationEventArgument::String;
  say.stringParameter = "roar";
  player_->AddClip(
      Clip("taunt", 1.0f, WrapMode::Once, {step, count, say, At(0.4f, "NobodyListens")}));
  player_->Play("taunt");
  Frames(8);
  EXPECT_THAT(g_heard, ElementsAre("Step 50", "Count 3", "Say roar"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// Halt and Hit both lie in the first step of 0.125 s, so the player is still sending events when
// the first handler changes it. Stopping lets the second event through; destroying the object ends
// delivery, as nobody is left to receive it.
TEST_F(AnimationTest, AHandlerMayStopThePlayerOrDestroyItsObject) {
  object_->AddComponent<EventListener>();
  player_->AddClip(Clip("hit1", 1.0f, WrapMode::Loop, {At(0.1f, "Halt"), At(0.11f, "Hit")}));
  player_->Play("hit1");
  Frames(3);
  // Both events were passed in the same step; the stop does not unsay the second.
  EXPECT_THAT(g_heard, ElementsAre("Halt", "Hit@125"));
  EXPECT_FALSE(player_->isPlaying());

  g_heard.clear();
  GameObject* other = GameObject::Create("goblin");
  other->AddComponent<EventListener>();
  auto* animation = other->AddComponent<Animation>();
  animation->AddClip(Clip("death1", 1.0f, WrapMode::Once, {At(0.1f, "Vanish"), At(0.11f, "Hit")}));
  animation->Play("death1");
  // The object is gone after the first of these frames, so from here on the test uses the log and
  // a lookup by name, not the pointers.
  Frames(2);
  EXPECT_THAT(g_heard, ElementsAre("Vanish"));
  EXPECT_EQ(GameObject::Find("goblin"), nullptr);
}

TEST_F(AnimationTest, ACopiedPlayerHasItsOwnStates) {
  player_->AddClip(Clip("walk", 1.0f, WrapMode::Loop));
  player_->Play("walk");
  Frames(2);
  GameObject* copy = engine::Instantiate(*object_);
  auto* copied = copy->GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  // Stops the copy alone. The original must keep its time and reach three frames, 0.375, which it
  // could not if the two shared their states.
  copied->Stop();
  Frames(1);
  EXPECT_TRUE(player_->IsPlaying("walk"));
  EXPECT_FLOAT_EQ((*player_)["walk"]->time(), 0.375f);
  EXPECT_FALSE(copied->isPlaying());
}

}  // namespace
}  // namespace engine_test

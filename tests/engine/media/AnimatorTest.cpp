/*
 * Checks how an Animator runs a small two-state controller, stepping simulated time in fixed
 * frames and reading back the state, the normalised time and the behaviour callbacks. Each test
 * builds the controller through the fixture, changes parameters or calls Play, steps some frames
 * and then looks at layer 0. The recorders attached to the states write to one global list, which
 * the fixture empties before a test starts. Expected times follow from frames times 0.125 s,
 * divided by the clip length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Animator.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::AnimatorState;
using engine::AnimatorStateInfo;
using engine::AnimatorStateTransition;
using engine::GameObject;
using engine::WrapMode;
using ::testing::ElementsAre;

// An eighth of a second is exact in binary, so sums of frames land precisely on limits such as
// 0.25 s or 1 s, and the tests can name the very frame on which something happens.
constexpr double kFrame = 0.125;

// Global because the recorders are created by factories inside the controller, so a test has no
// pointer to them. Entries stay in call order, which lets a test check enter against exit.
std::vector<std::string> g_calls;

class Recorder : public engine::StateMachineBehaviour {
 public:
  explicit Recorder(std::string state) : state_(std::move(state)) {}
  void OnStateEnter(Animator*, const AnimatorStateInfo&, int32_t layer) override {
    g_calls.push_back("enter " + state_ + " " + std::to_string(layer));
  }
  // The info passed on exit must describe the state being left. If it named another one, the
  // suffix would make the entry differ from the plain "exit idle" a test expects.
  void OnStateExit(Animator*, const AnimatorStateInfo& info, int32_t) override {
    g_calls.push_back("exit " + state_ + (info.IsName(state_) ? "" : " (wrong info)"));
  }

 private:
  std::string state_;
};

std::shared_ptr<AnimationClip> Clip(float length, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = length;
  clip->wrapMode = wrap;
  return clip;
}

AnimatorState State(std::string name, float length, WrapMode wrap) {
  AnimatorState state;
  state.name = name;
  state.motion = Clip(length, wrap);
  // A factory rather than an instance: every call builds a new Recorder. It captures the name by
  // value, since the parameter is gone by the time the factory runs.
  state.behaviours.push_back([name] { return std::make_unique<Recorder>(name); });
  return state;
}

// A chest: "idle" loops; the trigger "Open" blends into "open" (1 s, once),
// which goes back to "idle" when it has played through and "Reset" is set.
std::shared_ptr<AnimatorController> Chest(float blend) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Open", AnimatorControllerParameterType::Trigger},
                            {"Reset", AnimatorControllerParameterType::Bool},
                            {"Speed", AnimatorControllerParameterType::Float}};
  controller->layers.resize(1);
  auto& layer = controller->layers[0];
  // The order counts: the transitions below are attached by index, and the tests expect "idle",
  // the first entry, to be the state entered without any Play call.
  layer.states = {State("idle", 2.0f, WrapMode::Loop), State("open", 1.0f, WrapMode::Once)};
  AnimatorStateTransition toOpen;
  toOpen.destinationState = "open";
  toOpen.conditions = {{AnimatorConditionMode::If, "Open", 0.0f}};
  toOpen.duration = blend;
  layer.states[0].transitions.push_back(toOpen);
  AnimatorStateTransition back;
  back.destinationState = "idle";
  back.hasExitTime = true;
  // Exit time is in normalised units, so 1.0 means one full pass of the clip. For the 1 s "open"
  // clip that is eight frames.
  back.exitTime = 1.0f;
  back.conditions = {{AnimatorConditionMode::If, "Reset", 0.0f}};
  layer.states[1].transitions.push_back(back);
  AnimatorStateTransition fast;
  fast.destinationState = "open";
  // Greater is strict: a Speed of exactly 2.0 does not fire it, 2.5 does.
  fast.conditions = {{AnimatorConditionMode::Greater, "Speed", 2.0f}};
  layer.anyStateTransitions.push_back(fast);
  return controller;
}

class AnimatorTest : public testing_support::RuntimeFixture {
 protected:
  // The list outlives a test, while googletest constructs a new fixture for each one, so clearing
  // here keeps entries from leaking between tests.
  AnimatorTest() { g_calls.clear(); }

  // The default blend of 0.25 s spans two frames. Tests that want the state to switch within a
  // single frame pass 0.
  Animator* Make(float blend = 0.25f) {
    auto* animator = GameObject::Create("chest")->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Chest(blend));
    return animator;
  }
  void Frames(int count) { StepFrames(count, kFrame); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsNormalisedTime) {
  Animator* animator = Make();
  Frames(3);
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("idle"));
  EXPECT_TRUE(info.IsName("Base Layer.idle"));
  EXPECT_FALSE(info.IsName("open"));
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  // Three frames are 0.375 s, and 0.375 / 2.0 gives 0.1875.
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.1875f);
  EXPECT_THAT(g_calls, ElementsAre("enter idle 0"));
}

TEST_F(AnimatorTest, PlayedStateReachesNormalisedTimeOneAfterItsLength) {
  Animator* animator = Make();
  animator->Play("open");
  // Play takes effect at once, before any frame has been stepped.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // Seven frames make 0.875 s of the 1 s clip; the eighth reaches exactly 1. "Reset" is never set
  // here, so the way back to "idle" stays closed.
  Frames(7);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // A state that does not loop stays, its normalised time going on past 1.
  Frames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, ATriggerStartsABlendThatEndsInTheNewState) {
  Animator* animator = Make(0.25f);
  Frames(1);
  animator->SetTrigger("Open");
  // This frame consumes the trigger and starts the blend without moving it on. During the blend
  // the old state is still the current one and the target is reported as the next.
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("open"));
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // Time in "open" runs during the blend too: two frames of 0.125 s on a 1 s clip give 0.25 on
  // arrival, not 0.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);
  // The new state is entered when the blend starts and the old one is left only when it ends, so
  // enter comes before exit.
  EXPECT_THAT(g_calls, ElementsAre("enter idle 0", "enter open 0", "exit idle"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayThroughAndTheCondition) {
  Animator* animator = Make(0.0f);
  animator->SetBool("Reset", true);
  animator->Play("open");
  Frames(7);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // The eighth frame brings the normalised time to 1.0, and the change to "idle" happens within
  // that same frame.
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  // The trigger was used by no transition in the meantime; it is still set and
  // takes the idle state straight back to open.
  animator->SetTrigger("Open");
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // "Reset" is still true, but "open" has started over and is far from its exit time, so it is not
  // left again yet.
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
}

TEST_F(AnimatorTest, AnAnyStateTransitionFollowsAParameterThreshold) {
  Animator* animator = Make(0.0f);
  animator->SetFloat("Speed", 2.0f);
  Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  animator->SetFloat("Speed", 2.5f);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // Unlike a trigger, a float is not used up by the transition it fires.
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarn) {
  Animator* animator = Make();
  animator->SetBool("Missing", true);
  EXPECT_FALSE(animator->GetBool("Missing"));
  animator->SetInteger("Open", 1);  // a trigger, not an int
  animator->Play("dance");
  // Reading an unknown parameter warns just as writing does, hence two lines for "Missing". A
  // parameter of another type counts as not existing.
  EXPECT_THAT(Warnings(),
              ElementsAre("Parameter 'Missing' does not exist.",
                          "Parameter 'Missing' does not exist.", "Parameter 'Open' does not exist.",
                          "Animator.Play: State could not be found: dance"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndADisabledAnimatorStandsStill) {
  Animator* animator = Make();
  animator->set_speed(2.0f);
  Frames(2);
  // Two frames at double speed are 0.5 s, a quarter of the 2 s clip.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  animator->set_enabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

}  // namespace
}  // namespace engine_test

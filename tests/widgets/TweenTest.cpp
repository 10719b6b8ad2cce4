/*
 * Checks the tweens by stepping frames of 0.1 s and comparing the object's state with simple
 * fractions of the way from start to end. MoveX and XsOverFrames cover timing, direction, looping
 * and delay through the x position. Further tests look at finish callbacks, reuse of existing
 * tweens and what each kind of tween writes to. Easing and bounce are tested as pure functions,
 * without objects or frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 0.1;  // frames of a tenth of a second keep the arithmetic readable

// Keeps the recorder on an object of its own, so it is reached through the callbacks a test adds
// and not by sharing the tweened object.
class TweenTest : public testing_support::RuntimeFixture {
 protected:
  TweenTest() {
    go_ = GameObject::Create("star");
    recorder_ = GameObject::Create("EndLevelScreen")->AddComponent<Recorder>();
  }

  // A one-second tween of x from 0 to 10, started before the next frame.
  TweenPosition* MoveX(UITweener::Style style = UITweener::Style::Once) {
    // The start is taken from where the object stands, which is the origin for a new one. At 0.1 s
    // a frame, x then grows by 1 each frame.
    TweenPosition* tween = TweenPosition::Begin(go_, 1.0f, Vector3(10, 0, 0));
    tween->style = style;
    return tween;
  }

  float X() const { return go_->transform()->localPosition().x; }

  // Reads x after each frame, so the first entry is the position after one step and not the
  // starting position.
  std::vector<float> XsOverFrames(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      StepFrames(1, kFrame);
      xs.push_back(X());
    }
    return xs;
  }

  GameObject* go_ = nullptr;
  Recorder* recorder_ = nullptr;
};

// The size check comes first because the loop indexes both lists with the same counter. The
// tolerance absorbs the rounding that adds up over repeated 0.1 s steps.
MATCHER_P(NearAll, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (size_t i = 0; i < arg.size(); ++i) {
    if (std::abs(arg[i] - expected[i]) > 1e-3f) return false;
  }
  return true;
}

// Ten frames reach the end and the last two must leave x at 10. The callback receives the tween as
// its argument, and current() names the same tween only while the callback runs.
TEST_F(TweenTest, OnceRunsToTheEndThenStopsAndCallsBack) {
  TweenPosition* tween = MoveX();
  EventDelegate::Add(tween->onFinished, EventDelegate(recorder_, "animationDone"));
  EXPECT_THAT(XsOverFrames(12), NearAll(std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
  EXPECT_FALSE(tween->enabled());
  EXPECT_THAT(recorder_->finished, ElementsAre(tween));
  EXPECT_THAT(recorder_->currentAtCall, ElementsAre(tween));
  EXPECT_EQ(UITweener::current(), nullptr);
}

// A duration of 0.4 s moves the factor by 0.25 a frame. The fourth frame lands on 1 and still
// shows 10. The fifth reaches 1.25, which Loop turns into 0.25 (x = 2.5) and PingPong into 0.75 (x
// = 7.5).
TEST_F(TweenTest, LoopWrapsAndPingPongTurnsAround) {
  TweenPosition* tween = MoveX(UITweener::Style::Loop);
  tween->duration = 0.4f;
  EXPECT_THAT(XsOverFrames(6), NearAll(std::vector<float>{2.5f, 5, 7.5f, 10, 2.5f, 5}));
  tween->style = UITweener::Style::PingPong;
  tween->ResetToBeginning();
  tween->duration = 0.4f;
  EXPECT_THAT(XsOverFrames(9),
              NearAll(std::vector<float>{2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}));
  EXPECT_TRUE(tween->enabled());
  EXPECT_THAT(recorder_->finished, IsEmpty());
}

// The eighth frame reaches 1, the ninth 1.125, which becomes 0.875 in reverse, and the tenth 0.75.
TEST_F(TweenTest, PingPongCarriesTheOvershootBack) {
  TweenPosition* tween = MoveX(UITweener::Style::PingPong);
  tween->duration = 0.8f;  // 0.125 a frame
  StepFrames(10, kFrame);  // 1.25 turns into 0.75 going back
  EXPECT_NEAR(tween->tweenFactor(), 0.75f, 1e-4f);
  EXPECT_EQ(tween->direction(), UITweener::Direction::Reverse);
}

TEST_F(TweenTest, ReverseRunsBackToTheStartAndResetGoesToItsBeginning) {
  TweenPosition* tween = MoveX();
  StepFrames(12, kFrame);
  // The tween finished and disabled itself during the twelve frames, so PlayReverse also has to
  // switch it on again.
  tween->PlayReverse();
  EXPECT_EQ(tween->direction(), UITweener::Direction::Reverse);
  EXPECT_THAT(XsOverFrames(3), NearAll(std::vector<float>{9, 8, 7}));
  tween->ResetToBeginning();
  EXPECT_NEAR(X(), 10.0f, 1e-4f);  // reversed, it begins at the end
  tween->duration = 0.5f;          // a new duration keeps the direction
  EXPECT_EQ(tween->direction(), UITweener::Direction::Reverse);
  // Half the duration doubles the step: 0.2 a frame moves x by 2, from 10 down to 0 in five
  // frames.
  EXPECT_THAT(XsOverFrames(6), NearAll(std::vector<float>{8, 6, 4, 2, 0, 0}));
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, ToggleReversesATweenUnderWayAndStartsOneAtRestForwards) {
  TweenPosition* tween = MoveX();
  // Stops the tween before it has moved, so the first Toggle meets a factor of 0 and plays
  // forwards. After three frames the factor is 0.3, and the second Toggle turns it back from x =
  // 3.
  tween->set_enabled(false);
  tween->Toggle();
  EXPECT_EQ(tween->direction(), UITweener::Direction::Forward);
  StepFrames(3, kFrame);
  tween->Toggle();
  EXPECT_EQ(tween->direction(), UITweener::Direction::Reverse);
  EXPECT_THAT(XsOverFrames(4), NearAll(std::vector<float>{2, 1, 0, 0}));
}

// The inner tween has no duration, so PlayForward finishes it on the spot. When that happens while
// the outer tween's callbacks are running, its own callbacks are skipped; called again from
// outside, they run.
TEST_F(TweenTest, FinishedCallbacksPassTheTweenerAndNestedFinishesStayQuiet) {
  TweenScale* outer = TweenScale::Begin(go_, 0.2f, Vector3(2, 2, 2));
  GameObject* other = GameObject::Create("other");
  TweenAlpha* inner = TweenAlpha::Begin(other, 0.0f, 0.0f);  // already done
  inner->duration = 0.0f;
  EventDelegate::Add(inner->onFinished, EventDelegate(recorder_, "Ping"));
  EventDelegate::Add(outer->onFinished, EventDelegate(recorder_, "animationDone"));
  EventDelegate::Add(outer->onFinished, EventDelegate([&] { inner->PlayForward(); }));
  StepFrames(3, kFrame);
  EXPECT_THAT(recorder_->finished, ElementsAre(outer));
  EXPECT_EQ(recorder_->pings, 0);  // finished inside the outer's callbacks
  EXPECT_FALSE(inner->enabled());
  inner->PlayForward();
  EXPECT_EQ(recorder_->pings, 1);

  // Replaces the whole callback list instead of adding to it. That is why the next finish raises
  // pings to 2 but leaves finished at one entry and does not start the inner tween again.
  outer->SetOnFinished(EventDelegate(recorder_, "Ping"));
  outer->ResetToBeginning();
  outer->PlayForward();
  StepFrames(3, kFrame);
  EXPECT_EQ(recorder_->pings, 2);
  EXPECT_EQ(recorder_->finished.size(), 1u);
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndScaledOnesWait) {
  engine::Time::set_timeScale(0.0f);
  MoveX();
  GameObject* other = GameObject::Create("other");
  TweenScale* scaled = TweenScale::Begin(other, 1.0f, Vector3(3, 3, 3));
  // Tweens use real time by default. This one opts out, so the five paused frames count for
  // nothing and the next five bring it halfway: 1 + 0.5 * (3 - 1) = 2.
  scaled->ignoreTimeScale = false;
  StepFrames(5, kFrame);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_EQ(other->transform()->localScale(), Vector3::one());
  engine::Time::set_timeScale(1.0f);
  StepFrames(5, kFrame);
  EXPECT_NEAR(X(), 10.0f, 1e-3f);
  EXPECT_NEAR(other->transform()->localScale().x, 2.0f, 1e-3f);
}

// The two-second delay takes up 20 frames and none of them count towards the movement, so the five
// frames after it give x = 5.
TEST_F(TweenTest, DelayCountsInRealTimeWhilePaused) {
  engine::Time::set_timeScale(0.0f);
  TweenPosition* tween = MoveX();
  tween->delay = 2.0f;
  StepFrames(20, kFrame);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  StepFrames(5, kFrame);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, BeginWithNoDurationAppliesTheEndAtOnceWithoutCallingBack) {
  auto* sprite = go_->AddComponent<UISprite>();
  TweenColor* tween = TweenColor::Begin(go_, 0.0f, Color(1, 0, 0, 0.5f));
  // Added after Begin has applied the end, so a ping could only come from the tween running again
  // in the stepped frames.
  EventDelegate::Add(tween->onFinished, EventDelegate(recorder_, "Ping"));
  EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.5f));
  EXPECT_FALSE(tween->enabled());
  StepFrames(2, kFrame);
  EXPECT_EQ(recorder_->pings, 0);
}

// Begin looks for a tween of group 0. The one in group 2 is passed over and a second component is
// made, which the next Begin then reuses, leaving two in all.
TEST_F(TweenTest, BeginReusesTheObjectsTweenOfGroupZero) {
  TweenPosition* grouped = go_->AddComponent<TweenPosition>();
  grouped->tweenGroup = 2;
  TweenPosition* first = TweenPosition::Begin(go_, 1.0f, Vector3(1, 0, 0));
  TweenPosition* again = TweenPosition::Begin(go_, 1.0f, Vector3(2, 0, 0));
  EXPECT_NE(first, grouped);
  EXPECT_EQ(first, again);
  EXPECT_EQ(go_->GetComponents<TweenPosition>().size(), 2u);
}

// Both fades start at full alpha. After 0.2 of 0.5 s the sprite is 40% of the way to 0, which
// leaves 0.6. The panel object has no widget, so its panel is faded instead.
TEST_F(TweenTest, AlphaTweensTheWidgetElseThePanel) {
  auto* sprite = go_->AddComponent<UISprite>();
  GameObject* panelObject = GameObject::Create("panel");
  auto* panel = panelObject->AddComponent<UIPanel>();
  TweenAlpha::Begin(go_, 0.5f, 0.0f);
  TweenAlpha::Begin(panelObject, 0.5f, 0.2f);
  StepFrames(2, kFrame);
  EXPECT_NEAR(sprite->alpha(), 0.6f, 1e-4f);
  StepFrames(3, kFrame);
  EXPECT_NEAR(sprite->alpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(panel->alpha(), 0.2f, 1e-4f);
}

// The parent stands at x = 100, so the world target of 110 becomes a local x of 10. With
// worldSpace off, a local x of 1 puts the object at 101 in the world.
TEST_F(TweenTest, PositionInWorldSpaceUnderAMovedParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_position(Vector3(100, 0, 0));
  go_->transform()->SetParent(parent->transform(), false);
  TweenPosition* world = TweenPosition::Begin(go_, 0.0f, Vector3(110, 5, 0), true);
  EXPECT_TRUE(world->worldSpace);
  EXPECT_EQ(go_->transform()->localPosition(), Vector3(10, 5, 0));
  world->worldSpace = false;
  TweenPosition::Begin(go_, 0.0f, Vector3(1, 1, 0));
  EXPECT_EQ(go_->transform()->position(), Vector3(101, 1, 0));
}

// Blending the angles goes the long way round: half of 270 is 135. Blending quaternions takes the
// short way, where 270 is the same as -90 and its half, -45, reads as 315.
TEST_F(TweenTest, RotationTurnsThroughEveryAngleOrTheShortWay) {
  TweenRotation* tween = go_->AddComponent<TweenRotation>();
  tween->from = Vector3(0, 0, 0);
  tween->to = Vector3(0, 270, 0);
  tween->Sample(0.5f, false);
  EXPECT_NEAR(go_->transform()->localEulerAngles().y, 135.0f, 1e-2f);
  tween->quaternionLerp = true;
  tween->Sample(0.5f, false);
  EXPECT_NEAR(go_->transform()->localEulerAngles().y, 315.0f, 1e-2f);
}

// The curve gives 1.2 at the midpoint. Scale follows it past the end, to 1 + 1.2 * (2 - 1) = 2.2,
// while alpha would reach 0.6 and is held at its end value of 0.5.
TEST_F(TweenTest, CurveOvershootMovesPastTheEndButAlphaStops) {
  TweenScale* scale = TweenScale::Begin(go_, 1.0f, Vector3(2, 2, 2));
  scale->animationCurve =
      AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(0.5f, 1.2f, 0, 0), Keyframe(1, 1, 0, 0)});
  scale->Sample(0.5f, false);
  EXPECT_NEAR(go_->transform()->localScale().x, 2.2f, 1e-4f);

  auto* sprite = go_->AddComponent<UISprite>();
  // Set before Begin, which takes the sprite's present alpha as the start of the fade.
  sprite->set_alpha(0.0f);
  TweenAlpha* alpha = TweenAlpha::Begin(go_, 1.0f, 0.5f);
  alpha->animationCurve = scale->animationCurve;
  alpha->Sample(0.5f, false);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);
}

struct EaseCase {
  UITweener::Method method;
  bool steeper;
  float at;
  float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ShapesTheFactor) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(UITweener::Ease(c.method, c.at, c.steeper), c.expected, 1e-5f);
}

using M = UITweener::Method;
// Plain easing follows sine curves and the steeper form quadratic ones. EaseIn at 0.5 is 1 -
// sin(pi / 4) = 0.2929, or 0.5 * 0.5 = 0.25 when steeper. EaseInOut at 0.25 is 0.25 - 1 / (2 * pi)
// = 0.0908, or 2 * 0.25 * 0.25 = 0.125 when steeper. The bounces are pinned only at 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Methods, EaseTest,
    ::testing::Values(
        EaseCase{M::Linear, false, 0.3f, 0.3f}, EaseCase{M::EaseIn, false, 0.5f, 0.29289323f},
        EaseCase{M::EaseIn, true, 0.5f, 0.25f}, EaseCase{M::EaseOut, false, 0.5f, 0.70710677f},
        EaseCase{M::EaseOut, true, 0.5f, 0.75f}, EaseCase{M::EaseInOut, false, 0.25f, 0.09084506f},
        EaseCase{M::EaseInOut, true, 0.25f, 0.125f}, EaseCase{M::EaseInOut, true, 0.75f, 0.875f},
        EaseCase{M::BounceIn, false, 0.0f, 0.0f}, EaseCase{M::BounceIn, false, 1.0f, 1.0f},
        EaseCase{M::BounceOut, false, 0.0f, 0.0f}, EaseCase{M::BounceOut, false, 1.0f, 1.0f}));

// Bounce is made of several arcs. Sampling just below and at each join shows a jump if the
// neighbouring arcs do not agree there.
TEST(BounceTest, ArcsMeetAtTheirJoins) {
  for (float join : {0.363636f, 0.727272f, 0.90909f}) {
    EXPECT_NEAR(UITweener::Bounce(join - 1e-6f), UITweener::Bounce(join), 1e-4f) << join;
  }
}

}  // namespace
}  // namespace widgets_test

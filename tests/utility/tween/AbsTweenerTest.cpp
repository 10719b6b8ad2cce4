/*
 * Checks how a tweener steps its factor between 0 and 1, finishes, reverses, wraps and eases, and
 * how the position, rotation and scale tweeners write the result to a transform. A probe subclass
 * records what reaches OnUpdate, so most tests read its samples after a play call, a direct Sample
 * or some frames. The fixture runs one 0.1 s frame before each test body, because PlayForward and
 * PlayReverse take their first step inside the call when there is no delay, and that step needs a
 * frame length. Step sizes follow from 0.1 divided by the duration: a duration of 0.4 gives 0.25.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/tween/AbsTweener.h"
#include "utility/tween/TweenPositionU.h"
#include "utility/tween/TweenRotationU.h"
#include "utility/tween/TweenScaleU.h"

namespace utility_test {
namespace {

using Brumel::AbsTweener;
using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Remembers every factor it is handed.
class ProbeTweener : public AbsTweener {
  ENGINE_COMPONENT(ProbeTweener, AbsTweener)

 public:
  // Factors as they arrive after easing and curve, each with its finished flag, in call order.
  std::vector<std::pair<float, bool>> samples;
  float rawFactor() const { return mFactor; }
  float rawAmount() const { return mAmountPerDelta; }
  // Advances the factor by one step without running a frame, using the length of the last frame.
  void RunStep() { Step(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override {
    samples.emplace_back(factor, isFinished);
  }
};

constexpr double kFrame = 0.1;

class AbsTweenerTest : public testing_support::RuntimeFixture {
 protected:
  AbsTweenerTest() {
    go_ = GameObject::Create("chest light");
    StepFrames(1, kFrame);  // frames have a length from here on
  }

  // The probe comes back disabled, so frames leave it alone until the test has set its fields and
  // a play call or Begin switches it on.
  ProbeTweener* Probe() {
    ProbeTweener* probe = go_->AddComponent<ProbeTweener>();
    probe->set_enabled(false);
    return probe;
  }

  GameObject* go_ = nullptr;
};

TEST_F(AbsTweenerTest, NoDurationFinishesAtTheFirstStepAfterTheDelay) {
  ProbeTweener* probe = Probe();
  probe->duration = 0.0f;
  probe->delay = 0.25f;
  int finished = 0;
  probe->AddOnFinished([&] { ++finished; });
  probe->PlayForward();
  EXPECT_THAT(probe->samples, IsEmpty());
  // Two frames make 0.2 s, still short of the 0.25 s delay; the third makes 0.3 s and lets the
  // first step through.
  StepFrames(2, kFrame);
  EXPECT_THAT(probe->samples, IsEmpty());
  StepFrames(1, kFrame);
  ASSERT_EQ(probe->samples.size(), 1u);
  // With no duration the single step overshoots 1, so the factor is held at 1 and the tweener
  // finishes and disables itself at once.
  EXPECT_EQ(probe->samples[0], std::make_pair(1.0f, true));
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(finished, 1);
}

TEST_F(AbsTweenerTest, PlayReverseOnAFreshTweenerFinishesInsideTheCall) {
  ProbeTweener* probe = Probe();
  int finished = 0;
  probe->AddOnFinished([&] { ++finished; });
  // The factor starts at 0, so the first backward step of 0.1 falls below 0, is held there and
  // counts as the finish.
  probe->PlayReverse();
  EXPECT_FLOAT_EQ(probe->rawAmount(), -1.0f);
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Reverse);
  EXPECT_THAT(probe->samples, ElementsAre(std::make_pair(0.0f, true)));
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(finished, 1);

  // The start of a reversed tweener is factor 1. Resetting samples that value as unfinished and
  // does not switch the tweener back on.
  probe->ResetToBeginning();
  EXPECT_FLOAT_EQ(probe->tweenFactor(), 1.0f);
  EXPECT_EQ(probe->samples.back(), std::make_pair(1.0f, false));
  EXPECT_FALSE(probe->enabled());
}

TEST_F(AbsTweenerTest, ToggleGoesForwardsFromTheStartAndReversesOtherwise) {
  ProbeTweener* probe = Probe();
  probe->PlayReverse();
  probe->Toggle();  // factor 0: forwards, whatever the direction was
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Forward);
  EXPECT_TRUE(probe->enabled());
  EXPECT_EQ(probe->samples.size(), 1u);  // no step of its own
  // Away from 0, Toggle flips the present direction, so two calls in a row end up forwards again.
  probe->set_tweenFactor(0.5f);
  probe->Toggle();
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Reverse);
  probe->Toggle();
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Forward);
}

TEST_F(AbsTweenerTest, PingPongCarriesTheOvershootBack) {
  ProbeTweener* probe = Probe();
  probe->style = AbsTweener::Style::PingPong;
  probe->duration = 0.4f;
  probe->set_tweenFactor(1.0f);
  probe->PlayForward();  // 1 + 0.25
  // 1.25 is 0.25 past the end, so the factor folds back to 1 - 0.25 = 0.75 and the direction
  // flips.
  EXPECT_NEAR(probe->rawFactor(), 0.75f, 1e-5f);
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Reverse);
  probe->set_tweenFactor(0.1f);
  probe->RunStep();  // 0.1 - 0.25 turns at 0
  EXPECT_NEAR(probe->rawFactor(), 0.15f, 1e-5f);
  EXPECT_EQ(probe->direction(), AbsTweener::Direction::Forward);
}

TEST_F(AbsTweenerTest, ReversedLoopWrapsBackToItsEnd) {
  ProbeTweener* probe = Probe();
  probe->style = AbsTweener::Style::Loop;
  probe->duration = 0.4f;
  probe->PlayReverse();  // 0 - 0.25
  // -0.25 wraps round to 0.75 and the direction stays reversed; a loop has no finish, so the
  // tweener stays enabled.
  EXPECT_NEAR(probe->rawFactor(), 0.75f, 1e-5f);
  EXPECT_TRUE(probe->enabled());
}

TEST_F(AbsTweenerTest, ANewDurationKeepsTheDirection) {
  ProbeTweener* probe = Probe();
  // Starting at 1 leaves room for the backward step, so PlayReverse does not finish here.
  probe->set_tweenFactor(1.0f);
  probe->PlayReverse();
  probe->duration = 4.0f;
  // The rate is recomputed as 1 / 4 and takes the old sign. A duration of 0 has no reciprocal, so
  // a magnitude of 1000 is used instead.
  EXPECT_FLOAT_EQ(probe->amountPerDelta(), -0.25f);
  probe->duration = 0.0f;
  EXPECT_FLOAT_EQ(probe->amountPerDelta(), -1000.0f);
}

TEST_F(AbsTweenerTest, DelayIsRealTimeWhilePaused) {
  // With the time scale at 0, scaled time stands still, so whatever moves the tweener below must
  // come from real time.
  engine::Time::set_timeScale(0.0f);
  ProbeTweener* probe = Probe();
  probe->delay = 2.0f;
  probe->PlayForward();
  StepFrames(19, kFrame);  // 1.9 s
  EXPECT_THAT(probe->samples, IsEmpty());
  // Two frames take the clock to 2.1 s, clear of any rounding at exactly 2 s. At most two steps of
  // 0.1 can have run by then, hence the bound of 0.2.
  StepFrames(2, kFrame);  // past 2 s
  ASSERT_FALSE(probe->samples.empty());
  EXPECT_LE(probe->samples[0].first, 0.2f + 1e-4f);

  // Added without Probe(), so it stays enabled and is updated by the frames; on scaled time its
  // steps are 0 long and the factor does not move.
  ProbeTweener* scaled = go_->AddComponent<ProbeTweener>();
  scaled->ignoreTimeScale = false;
  StepFrames(5, kFrame);
  EXPECT_NEAR(scaled->rawFactor(), 0.0f, 1e-6f);
}

TEST_F(AbsTweenerTest, FinishedEventNamesTheTweenerAndNestedFinishesStayQuiet) {
  ProbeTweener* outer = Probe();
  ProbeTweener* inner = Probe();
  inner->duration = 0.0f;
  std::vector<AbsTweener*> seen;
  int innerFinished = 0;
  inner->AddOnFinished([&] { ++innerFinished; });
  outer->SetOnFinished([&] { seen.push_back(nullptr); });
  // SetOnFinished replaces the listener set before it. Were both kept, `seen` would also hold the
  // nullptr.
  outer->SetOnFinished([&] {
    seen.push_back(AbsTweener::current());
    // A finish raised while another finish is being handled still disables the inner tweener, but
    // its listeners are not called. current() names the outer tweener during the callback and is
    // null again afterwards.
    inner->PlayForward();
  });
  outer->duration = 0.0f;
  outer->PlayForward();
  EXPECT_THAT(seen, ElementsAre(outer));
  EXPECT_EQ(innerFinished, 0);
  EXPECT_FALSE(inner->enabled());
  EXPECT_EQ(AbsTweener::current(), nullptr);
}

TEST_F(AbsTweenerTest, RemovedListenersAreNotCalled) {
  ProbeTweener* probe = Probe();
  int calls = 0;
  const auto key = probe->AddOnFinished([&] { ++calls; });
  probe->RemoveOnFinished(key);
  probe->duration = 0.0f;
  probe->PlayForward();
  EXPECT_EQ(calls, 0);
}

TEST_F(AbsTweenerTest, BeginTakesTheFirstTweenerOfGroupZeroOrAddsOne) {
  ProbeTweener* grouped = Probe();
  grouped->tweenGroup = 1;
  ProbeTweener* free = Probe();
  // The grouped probe was added first but is passed over for its non-zero group. The chosen one is
  // switched on, and its rate follows the new duration: 1 / 2 = 0.5.
  ProbeTweener* begun = AbsTweener::Begin<ProbeTweener>(go_, 2.0f);
  EXPECT_EQ(begun, free);
  EXPECT_TRUE(begun->enabled());
  EXPECT_FLOAT_EQ(begun->duration, 2.0f);
  EXPECT_FLOAT_EQ(begun->amountPerDelta(), 0.5f);

  GameObject* other = GameObject::Create("other");
  other->AddComponent<ProbeTweener>()->tweenGroup = 3;
  // Group 3 does not match, so a second component is added, with the default group and style.
  ProbeTweener* added = AbsTweener::Begin<ProbeTweener>(other, 1.0f);
  EXPECT_EQ(other->GetComponents<ProbeTweener>().size(), 2u);
  EXPECT_EQ(added->tweenGroup, 0);
  EXPECT_EQ(added->style, AbsTweener::Style::Once);
}

TEST(AbsTweenerBounce, EndsAndJoins) {
  EXPECT_FLOAT_EQ(AbsTweener::Bounce(0.0f), 0.0f);
  EXPECT_NEAR(AbsTweener::Bounce(1.0f), 1.0f, 1e-6f);
  // These two inputs lie about 1e-7 apart. Both must give nearly 1, so the curve may not jump
  // where its arcs meet.
  EXPECT_NEAR(AbsTweener::Bounce(0.363636f), 1.0f, 1e-5f);
  EXPECT_NEAR(AbsTweener::Bounce(0.3636359f), 1.0f, 1e-5f);
}

// `at` goes into Sample and `expected` is the factor that must come out of the easing.
struct EaseCase {
  AbsTweener::Method method;
  bool steeper;
  float at;
  float expected;
};

class AbsTweenerEase : public AbsTweenerTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(AbsTweenerEase, ShapesTheFactorBeforeTheCurve) {
  ProbeTweener* probe = Probe();
  probe->method = GetParam().method;
  probe->steeperCurves = GetParam().steeper;
  probe->Sample(GetParam().at, false);
  EXPECT_NEAR(probe->samples.back().first, GetParam().expected, 1e-5f);
}

using M = AbsTweener::Method;
// The linear case shows 1.5 being held at 1. EaseIn at 0.5 is 1 - sin(45°) = 0.29289, and the
// steeper form squares it to 0.08579; EaseOut mirrors both, as 1 - 0.08579 = 0.91421. BounceIn and
// BounceOut at 0.5 likewise add up to 1.
INSTANTIATE_TEST_SUITE_P(Methods, AbsTweenerEase,
                         ::testing::Values(EaseCase{M::Linear, false, 1.5f, 1.0f},
                                           EaseCase{M::EaseIn, false, 0.5f, 0.29289323f},
                                           EaseCase{M::EaseIn, true, 0.5f, 0.08578644f},
                                           EaseCase{M::EaseOut, false, 0.5f, 0.70710677f},
                                           EaseCase{M::EaseOut, true, 0.5f, 0.91421356f},
                                           EaseCase{M::EaseInOut, false, 0.25f, 0.09084506f},
                                           EaseCase{M::EaseInOut, true, 0.25f, 0.01650565f},
                                           EaseCase{M::EaseInOut, true, 0.75f, 0.98349435f},
                                           EaseCase{M::BounceIn, false, 0.5f, 0.765625f},
                                           EaseCase{M::BounceOut, false, 0.5f, 0.234375f}));

TEST_F(AbsTweenerTest, ScaleOvershootsWithTheCurve) {
  auto* scale = go_->AddComponent<Brumel::TweenScaleU>();
  scale->from = Vector3(1, 1, 1);
  scale->to = Vector3(2, 2, 2);
  scale->animationCurve = AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1.2f), Keyframe(1, 1)});
  scale->Sample(0.5f, false);
  // The curve turns 0.5 into 1.2 and scale is not held at its ends: 1 + 1.2 * (2 - 1) = 2.2.
  EXPECT_NEAR(go_->transform()->localScale().x, 2.2f, 1e-5f);
}

TEST_F(AbsTweenerTest, RotationTurnsTheLongWayUnlessSpherical) {
  auto* rotation = go_->AddComponent<Brumel::TweenRotationU>();
  rotation->to = Vector3(0, 270, 0);
  rotation->Sample(0.5f, false);
  // Mixing the angles as plain numbers gives half of 270. The spherical mix takes the short arc of
  // -90 degrees, so its half is -45, read back as 315.
  EXPECT_NEAR(go_->transform()->localEulerAngles().y, 135.0f, 1e-2f);
  rotation->quaternionLerp = true;
  rotation->Sample(0.5f, false);
  EXPECT_NEAR(go_->transform()->localEulerAngles().y, 315.0f, 1e-2f);
  rotation->Sample(1.0f, true);
  rotation->SetStartToCurrentValue();
  EXPECT_NEAR(rotation->from.y, 270.0f, 1e-2f);
}

TEST_F(AbsTweenerTest, PositionBeginReadsTheSpaceItIsGiven) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_position(Vector3(100, 0, 0));
  // Passing false keeps the local position at zero, which puts the object at x = 100 in the world.
  go_->transform()->SetParent(parent->transform(), false);
  auto* world = Brumel::TweenPositionU::Begin(go_, 1.0f, Vector3(110, 0, 0), true);
  EXPECT_EQ(world->from, Vector3(100, 0, 0));
  world->Sample(0.5f, false);
  // Halfway from 100 to 110 is 105 in the world, which is 5 relative to the parent.
  EXPECT_EQ(go_->transform()->localPosition(), Vector3(5, 0, 0));

  auto* local = Brumel::TweenPositionU::Begin(go_, 0.0f, Vector3(1, 2, 3));
  EXPECT_EQ(local, world);
  EXPECT_TRUE(local->worldSpace);  // the short form keeps the present setting
  EXPECT_EQ(go_->transform()->position(), Vector3(1, 2, 3));
  EXPECT_FALSE(local->enabled());
}

TEST_F(AbsTweenerTest, BeginWithNoDurationAppliesTheEndWithoutRaisingFinished) {
  int finished = 0;
  auto* scale = Brumel::TweenScaleU::Begin(go_, 0.0f, Vector3(3, 3, 3));
  // The listener is attached once Begin has returned, so the count covers the two frames that
  // follow.
  scale->AddOnFinished([&] { ++finished; });
  EXPECT_EQ(go_->transform()->localScale(), Vector3(3, 3, 3));
  EXPECT_FALSE(scale->enabled());
  StepFrames(2, kFrame);
  EXPECT_EQ(finished, 0);
}

TEST_F(AbsTweenerTest, EditorResetCopiesThePresentValueIntoBothEnds) {
  go_->transform()->set_localScale(Vector3(4, 4, 4));
  auto* scale = go_->AddComponent<Brumel::TweenScaleU>();
  // Disabled, so no update can write to the scale that Reset is about to read.
  scale->set_enabled(false);
  scale->Reset();
  EXPECT_EQ(scale->from, Vector3(4, 4, 4));
  EXPECT_EQ(scale->to, Vector3(4, 4, 4));
}

}  // namespace
}  // namespace utility_test

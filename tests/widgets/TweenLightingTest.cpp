/*
 * Checks a tween that moves a light's intensity and colour together. The fixture supplies a red
 * light of intensity 1, and Begin takes its start values from it. Tests then step time or sample
 * the tween directly and read the light back. The last test goes through the component registry
 * and field tables instead, without a light.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/media/Light.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/TweenLighting.h"
#include "tests/support/RuntimeFixture.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::GameObject;
using ::testing::IsEmpty;

constexpr double kFrame = 0.1;

// Compares each channel with a tolerance, since blended colours carry float rounding.
void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class TweenLightingTest : public testing_support::RuntimeFixture {
 protected:
  TweenLightingTest() {
    go_ = GameObject::Create("torch");
    light_ = go_->AddComponent<engine::Light>();
    light_->set_intensity(1.0f);
    light_->set_color(Color::red());
  }

  GameObject* go_ = nullptr;
  engine::Light* light_ = nullptr;
};

// Halfway through, intensity is 1 + 0.5 * (3 - 1) = 2 and red to blue gives (0.5, 0, 0.5).
TEST_F(TweenLightingTest, MovesIntensityAndColourTogetherOverRealTime) {
  engine::Time::set_timeScale(0.0f);  // interface tweens run while paused
  TweenLighting* tween = TweenLighting::Begin(go_, 1.0f, 3.0f, Color::blue());
  EXPECT_FLOAT_EQ(tween->from, 1.0f);
  ExpectColorNear(tween->fromColor, Color::red());
  StepSeconds(0.5, kFrame);
  EXPECT_NEAR(light_->intensity(), 2.0f, 1e-4f);
  ExpectColorNear(light_->color(), Color(0.5f, 0.0f, 0.5f, 1.0f));
  // Brings the total to 1.2 s, beyond the one-second duration, so the tween must have stopped
  // exactly at its end values and disabled itself.
  StepSeconds(0.7, kFrame);
  EXPECT_FLOAT_EQ(light_->intensity(), 3.0f);
  ExpectColorNear(light_->color(), Color::blue());
  EXPECT_FALSE(tween->enabled());
}

// With a duration of 0 the end is applied inside Begin, which is why no frame is stepped before
// the checks.
TEST_F(TweenLightingTest, BeginWithoutAColourKeepsTheLightsAndNoDurationAppliesAtOnce) {
  TweenLighting* tween = TweenLighting::Begin(go_, 0.0f, 0.25f);
  EXPECT_FLOAT_EQ(light_->intensity(), 0.25f);
  ExpectColorNear(light_->color(), Color::red());
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenLightingTest, StopsAtTheEndsUnderAnOvershootingCurveAndReversesToTheStart) {
  TweenLighting* tween = TweenLighting::Begin(go_, 1.0f, 2.0f, Color::white());
  // At 0.5 the curve returns 1.5, which unclamped would give an intensity of 1 + 1.5 * (2 - 1) =
  // 2.5. The expected 2 shows that the factor is limited to the end value.
  tween->animationCurve = AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1.5f), Keyframe(1, 1)});
  tween->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(light_->intensity(), 2.0f);
  ExpectColorNear(light_->color(), Color::white());

  tween->animationCurve = AnimationCurve::Identity();
  // Puts the tween at its end so that the reverse run has the full second to cover; 1.2 s is
  // enough to reach the start.
  tween->set_tweenFactor(1.0f);
  tween->PlayReverse();
  StepSeconds(1.2, kFrame);
  EXPECT_FLOAT_EQ(light_->intensity(), 1.0f);
  ExpectColorNear(light_->color(), Color::red());
}

// Without a light the getters fall back to 0 and white, and the tween still runs out its time and
// stops without logging an error.
TEST_F(TweenLightingTest, WithoutALightDoesNothing) {
  GameObject* bare = GameObject::Create("bare");
  TweenLighting* tween = TweenLighting::Begin(bare, 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(tween->value(), 0.0f);
  ExpectColorNear(tween->color(), Color::white());
  StepSeconds(1.0, kFrame);
  EXPECT_FALSE(tween->enabled());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TweenLightingTest, RegisteredByNameWithItsBasesFields) {
  const auto* entry = engine::ComponentRegistry::Find("TweenLighting");
  ASSERT_NE(entry, nullptr);
  const auto made = entry->make();
  const engine::Json json = engine::Json::parse(
      R"({"from": 0.5, "to": 2.0, "fromColor": [1.0, 0.0, 0.0, 1.0],
          "toColor": [0.0, 0.0, 1.0, 1.0], "style": 2, "duration": 0.5})");
  engine::FieldReader reader;
  engine::ReadFields(*made, *entry->type, json, reader);
  const engine::Json written = engine::WriteFields(*made, *entry->type);
  // Only the keys given above are compared, so fields with default values may appear in the output
  // too. The numbers are exact in binary floating point, so the round trip can be checked with
  // plain equality.
  for (const auto& [key, value] : json.items()) EXPECT_EQ(written.at(key), value) << key;
}

}  // namespace
}  // namespace widgets_test

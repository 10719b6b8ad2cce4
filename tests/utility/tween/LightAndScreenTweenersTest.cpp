/*
 * Runs the light, colour and fill tweeners against engine components on a GameObject and reads the
 * values back from those components. Begin takes the present value as the start, while tests that
 * add a tweener themselves set its ends and then sample it or run frames. The tests also cover a
 * target that is missing, destroyed or copied: light and fill raise a null reference, while colour
 * switches itself off. The last ones check that tweeners and screen components can be made by name
 * and filled from JSON, with fill and opacity held between 0 and 1 on that route too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/media/CanvasGroup.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Text.h"
#include "platform/widgets/AnimationCurve.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/tween/AbsTweener.h"
#include "utility/tween/TweenColorUGUI.h"
#include "utility/tween/TweenFillUGUI.h"
#include "utility/tween/TweenLight.h"

namespace utility_test {
namespace {

using Brumel::AbsTweener;
using Brumel::TweenColorUGUI;
using Brumel::TweenFillUGUI;
using Brumel::TweenLight;
using engine::Color;
using engine::GameObject;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kFrame = 0.1;

// Compares channel by channel with a small tolerance, since mixed colours carry float rounding and
// a failure should show which channel is off.
void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class LightAndScreenTweenersTest : public testing_support::RuntimeFixture {
 protected:
  LightAndScreenTweenersTest() {
    go_ = GameObject::Create("free chest");
    StepFrames(1, kFrame);  // frames have a length from here on
  }

  // The intensity is set before the light is returned, so a later TweenLight::Begin finds it as
  // its start value.
  engine::Light* AddLight(float intensity) {
    auto* light = go_->AddComponent<engine::Light>();
    light->set_intensity(intensity);
    return light;
  }

  GameObject* go_ = nullptr;
};

TEST_F(LightAndScreenTweenersTest, LightBeginWithNoDurationSetsTheEndAtOnceAndStaysQuiet) {
  AddLight(0.5f);
  int finished = 0;
  TweenLight* tween = TweenLight::Begin(go_, 0.0f, 2.0f);
  tween->AddOnFinished([&] { ++finished; });
  // Begin read the light's 0.5 before writing the end value over it.
  EXPECT_FLOAT_EQ(tween->from, 0.5f);
  EXPECT_FLOAT_EQ(go_->GetComponent<engine::Light>()->intensity(), 2.0f);
  EXPECT_FALSE(tween->enabled());
  // The tweener is already disabled, so further frames neither step it nor raise the finished
  // event.
  StepFrames(3, kFrame);
  EXPECT_EQ(finished, 0);
}

// The store's free-chest light: pulses while a chest is ready, and is switched
// off and put back to its start when none is.
TEST_F(LightAndScreenTweenersTest, LightPulsesAndResetsToItsStart) {
  engine::Light* light = AddLight(1.0f);
  auto* tween = go_->AddComponent<TweenLight>();
  // Switched off while its fields are set; PlayForward below switches it on and takes the first
  // step.
  tween->set_enabled(false);
  tween->from = 1.0f;
  tween->to = 3.0f;
  tween->style = AbsTweener::Style::PingPong;
  tween->duration = 0.5f;

  tween->PlayForward();  // a first step of 0.2 at once
  // The first entry is taken before any frame runs: a step of 0.1 / 0.5 = 0.2 gives 1 + 0.2 * 2 =
  // 1.4. The first frame then adds two steps, to 0.6 and so 2.2.
  std::vector<float> seen{light->intensity()};
  for (int i = 0; i < 7; ++i) {
    StepFrames(1, kFrame);
    seen.push_back(light->intensity());
  }
  // Its start step and its first update share the first frame; then up to the
  // end and back from the overshoot.
  const std::vector<float> expected{1.4f, 2.2f, 2.6f, 3.0f, 2.6f, 2.2f, 1.8f, 1.4f};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
  // A ping-pong turns round at its ends instead of finishing, so it keeps running until something
  // switches it off.
  EXPECT_TRUE(tween->enabled());

  // Reset goes to the start of the present direction: in the falling half of
  // a pulse that is `to`, and in the rising half `from`.
  tween->set_enabled(false);
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(light->intensity(), 3.0f);
  // The reset value has to hold over frames, which shows that resetting did not switch the tweener
  // back on.
  StepFrames(2, kFrame);
  EXPECT_FLOAT_EQ(light->intensity(), 3.0f);

  // The pulse was falling, so the direction has to be turned first. PlayForward makes it rise
  // again, and the reset then lands on `from`, which is 1.
  tween->set_tweenFactor(0.0f);
  tween->PlayForward();
  tween->set_enabled(false);
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
}

// Light and fill stop at their ends however far the curve overshoots; the
// colour too, channel by channel.
TEST_F(LightAndScreenTweenersTest, ValueKindsStopAtTheirEndsUnderAnOvershootingCurve) {
  // The curve gives 1.2 at 0.5. Unchecked, that would make the light 2.2, the fill 0.96 and the
  // colour channels 0.6, so a result equal to `to` proves the stop.
  const AnimationCurve overshoot({Keyframe(0, 0), Keyframe(0.5f, 1.2f), Keyframe(1, 1)});
  engine::Light* light = AddLight(1.0f);
  auto* image = go_->AddComponent<engine::Image>();
  image->set_color(Color::black());

  auto* lightTween = go_->AddComponent<TweenLight>();
  lightTween->from = 1.0f;
  lightTween->to = 2.0f;
  auto* fill = go_->AddComponent<TweenFillUGUI>();
  fill->from = 0.0f;
  fill->to = 0.8f;
  auto* color = go_->AddComponent<TweenColorUGUI>();
  color->from = Color::black();
  color->to = Color(0.5f, 0.5f, 0.5f, 1.0f);

  for (AbsTweener* tween : std::vector<AbsTweener*>{lightTween, fill, color}) {
    tween->animationCurve = overshoot;
    tween->Sample(0.5f, false);
  }
  EXPECT_FLOAT_EQ(light->intensity(), 2.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
  ExpectColorNear(image->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));

  for (AbsTweener* tween : std::vector<AbsTweener*>{lightTween, fill, color}) {
    // With a straight curve the same tweeners mix normally: a quarter of the way gives 1.25 for
    // the light, 0.2 for the fill and 0.125 for the colour.
    tween->animationCurve = AnimationCurve::Identity();
    tween->Sample(0.25f, false);
  }
  EXPECT_FLOAT_EQ(light->intensity(), 1.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
  ExpectColorNear(image->color(), Color(0.125f, 0.125f, 0.125f, 1.0f));
}

TEST_F(LightAndScreenTweenersTest, MissingLightOrImageIsANullReferenceNotACrash) {
  auto* light = go_->AddComponent<TweenLight>();
  go_->AddComponent<TweenFillUGUI>();
  StepFrames(1, kFrame);
  // The runtime's guard reports each failed step and the frame goes on.
  const auto errors = Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors, Contains(HasSubstr("NullReferenceException: TweenLight: the light")));
  EXPECT_THAT(errors, Contains(HasSubstr("NullReferenceException: TweenFillUGUI: the image")));
  // A step that throws does not disable the tweener, unlike the colour tweener, which switches
  // itself off when it has no target.
  EXPECT_TRUE(light->enabled());

  // Called from plain code the error reaches the caller.
  GameObject* bare = GameObject::Create("bare");
  EXPECT_THROW(TweenLight::Begin(bare, 1.0f, 2.0f), engine::NullReferenceException);
  EXPECT_THROW(TweenFillUGUI::Begin(bare, 1.0f, 0.5f), engine::NullReferenceException);
}

TEST_F(LightAndScreenTweenersTest, FillRunsOverFramesAndBeginsAtTheImagesPresentFill) {
  auto* image = go_->AddComponent<engine::Image>();
  image->set_fillAmount(0.25f);
  TweenFillUGUI* tween = TweenFillUGUI::Begin(go_, 1.0f, 0.75f);
  EXPECT_FLOAT_EQ(tween->from, 0.25f);
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    StepFrames(1, kFrame);
    seen.push_back(image->fillAmount());
  }
  // These eight frames lie inside the 1 s run, so the fill must rise in every one without reaching
  // the end.
  for (size_t i = 1; i < 8; ++i) {
    EXPECT_GT(seen[i], seen[i - 1]) << i;
    EXPECT_LT(seen[i], 0.75f) << i;
  }
  EXPECT_GT(seen[0], 0.25f);
  // Twelve frames of 0.1 s outlast the duration, so by the last one the fill sits at its end and
  // the tweener is off.
  EXPECT_FLOAT_EQ(seen[11], 0.75f);
  EXPECT_FALSE(tween->enabled());

  // A zero duration writes its end within the call, even on an object whose earlier tween has run
  // out.
  TweenFillUGUI::Begin(go_, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.1f);
}

TEST_F(LightAndScreenTweenersTest, ColorTakesTheImageBeforeTheText) {
  // The text is added first on purpose: the image must win by kind, not by its place among the
  // components.
  auto* text = go_->AddComponent<engine::Text>();
  auto* image = go_->AddComponent<engine::Image>();
  TweenColorUGUI::Begin(go_, 0.0f, Color::red());
  ExpectColorNear(image->color(), Color::red());
  ExpectColorNear(text->color(), Color::white());

  GameObject* label = GameObject::Create("label");
  auto* onlyText = label->AddComponent<engine::Text>();
  onlyText->set_color(Color::blue());
  TweenColorUGUI* tween = TweenColorUGUI::Begin(label, 1.0f, Color::green());
  // With no image present the text is the target, and its blue is read as the start. Halfway to
  // green leaves half of each, (0, 0.5, 0.5).
  ExpectColorNear(tween->from, Color::blue());
  tween->Sample(0.5f, false);
  ExpectColorNear(onlyText->color(), Color(0.0f, 0.5f, 0.5f, 1.0f));
}

TEST_F(LightAndScreenTweenersTest, ColorTargetLookedUpOnceAndADestroyedOneIsLeftAlone) {
  auto* image = go_->AddComponent<engine::Image>();
  auto* tween = go_->AddComponent<TweenColorUGUI>();
  tween->to = Color::red();
  // This first use finds the image and keeps it as the target for later samples.
  tween->Sample(1.0f, false);
  // The image is gone as soon as the call returns, so the next sample meets a dead target rather
  // than one still waiting to be removed.
  engine::Object::DestroyImmediate(image);
  auto* text = go_->AddComponent<engine::Text>();
  tween->Sample(0.5f, false);  // the image was the target; the new text is not
  ExpectColorNear(text->color(), Color::white());
  // With its target destroyed, the tweener reports white instead of raising an error.
  ExpectColorNear(tween->value(), Color::white());
  EXPECT_THAT(Errors(), IsEmpty());
}

// Pairs a state of the debug switch with the complete list of warnings expected under it.
struct MissingColorTargetCase {
  bool debug;
  std::vector<std::string> warnings;
};

class ColorWithoutTarget : public LightAndScreenTweenersTest,
                           public ::testing::WithParamInterface<MissingColorTargetCase> {};

TEST_P(ColorWithoutTarget, SwitchesItselfOffAndWarnsOnlyWithTheDebugSwitch) {
  Brumel::DebugU::set_enabled(GetParam().debug);
  // Clears earlier log entries, so the exact comparisons below see just what this tweener causes.
  ClearLog();
  auto* tween = go_->AddComponent<TweenColorUGUI>();
  tween->to = Color::red();
  StepFrames(1, kFrame);  // its start step is its first use
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(Warnings(), GetParam().warnings);
  ExpectColorNear(tween->value(), Color::white());
  tween->set_value(Color::red());  // nothing to write to
  // Playing again and running frames must not repeat the warning, nor raise an error for want of a
  // target.
  tween->PlayForward();
  StepFrames(2, kFrame);
  EXPECT_EQ(Warnings(), GetParam().warnings);  // once only
  EXPECT_THAT(Errors(), IsEmpty());
}

// The switch decides just whether the warning is written; the tweener has to disable itself in
// both cases.
INSTANTIATE_TEST_SUITE_P(
    DebugSwitch, ColorWithoutTarget,
    ::testing::Values(MissingColorTargetCase{true, {"Tween Color target is missing;"}},
                      MissingColorTargetCase{false, {}}));

TEST_F(LightAndScreenTweenersTest, ACopyTweensItsOwnTarget) {
  engine::Light* light = AddLight(1.0f);
  auto* image = go_->AddComponent<engine::Image>();
  auto* lightTween = go_->AddComponent<TweenLight>();
  lightTween->set_enabled(false);
  lightTween->to = 5.0f;
  auto* colorTween = go_->AddComponent<TweenColorUGUI>();
  colorTween->set_enabled(false);
  colorTween->to = Color::red();
  // The lookups have to happen before the copy is made. A copy that kept the found targets would
  // then write to the original's light and image, which the last two checks would catch.
  lightTween->Sample(0.0f, false);  // both have looked up their targets
  colorTween->Sample(0.0f, false);

  GameObject* copy = engine::Instantiate(*go_);
  // Samples the copies at their end. The original's light must stay at 1 and its image white,
  // while the copy's own components turn to 5 and red.
  copy->GetComponent<TweenLight>()->Sample(1.0f, false);
  copy->GetComponent<TweenColorUGUI>()->Sample(1.0f, false);
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::Light>()->intensity(), 5.0f);
  ExpectColorNear(copy->GetComponent<engine::Image>()->color(), Color::red());
  EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
  ExpectColorNear(image->color(), Color::white());
}

TEST_F(LightAndScreenTweenersTest, ImageFillAndGroupOpacityStayWithinZeroToOne) {
  engine::Image image;
  // Both setters hold the value rather than refuse it: 1.5 becomes 1 and -0.5 becomes 0.
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  image.set_fillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  image.set_fillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);

  engine::CanvasGroup group;
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_TRUE(group.interactable());
  EXPECT_TRUE(group.blocksRaycasts());
  group.set_alpha(2.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  group.set_alpha(-1.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

// Names a registered type and gives the JSON to be read into a new object of it.
struct FieldsCase {
  std::string type;
  std::string json;
};

class ContentFields : public LightAndScreenTweenersTest,
                      public ::testing::WithParamInterface<FieldsCase> {};

// Each kind is found by name and takes its fields, its base's included, from a file.
TEST_P(ContentFields, RegisteredByNameAndReadFromAFile) {
  const auto* entry = engine::ComponentRegistry::Find(GetParam().type);
  // The test has to stop here if the name is not found, because the lines below go through the
  // pointer.
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->ambiguous);
  const auto made = entry->make();
  engine::FieldReader reader;
  reader.file = "test.json";
  const engine::Json json = engine::Json::parse(GetParam().json);
  // Reads through the field table of the registered type and then writes back through the same
  // table, so the test needs no knowledge of the concrete class.
  engine::ReadFields(*made, *entry->type, json, reader);
  const engine::Json written = engine::WriteFields(*made, *entry->type);
  // Just the keys given in the input are compared, so the writer may add other fields. The
  // comparison is exact, which works because the fractions used, such as 0.25 and 0.75, have exact
  // binary forms; 0.1 could come back slightly changed from a float.
  for (const auto& [key, value] : json.items()) EXPECT_EQ(written.at(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ContentFields,
    ::testing::Values(
        FieldsCase{"TweenLight",
                   R"({"from": 0.5, "to": 2.0, "style": 2, "duration": 0.75, "delay": 0.25,
                       "method": 3, "ignoreTimeScale": false, "steeperCurves": true,
                       "tweenGroup": 4})"},
        FieldsCase{"TweenColorUGUI",
                   R"({"from": [1.0, 0.0, 0.0, 1.0], "to": [0.0, 0.0, 1.0, 0.5]})"},
        FieldsCase{"TweenFillUGUI", R"({"from": 0.0, "to": 1.0})"},
        FieldsCase{"Image", R"({"color": [0.5, 0.5, 0.5, 1.0], "fillAmount": 0.25,
                               "sprite": "chest_icon"})"},
        FieldsCase{"Text", R"({"text": "Free chest", "color": [1.0, 1.0, 0.0, 1.0]})"},
        FieldsCase{"CanvasGroup",
                   R"({"alpha": 0.5, "interactable": false, "blocksRaycasts": false})"}));

// Reading fields from JSON must not get past the range that the setters keep: 3 is read as 1 and
// -2 as 0.
TEST_F(LightAndScreenTweenersTest, FillAndOpacityOutOfRangeInAFileReadClamped) {
  engine::Image image;
  engine::CanvasGroup group;
  engine::FieldReader reader;
  engine::ReadFields(image, engine::Image::StaticType(),
                     engine::Json::parse(R"({"fillAmount": 3})"), reader);
  engine::ReadFields(group, engine::CanvasGroup::StaticType(),
                     engine::Json::parse(R"({"alpha": -2})"), reader);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

}  // namespace
}  // namespace utility_test

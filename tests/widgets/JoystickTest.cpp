/*
 * Drives a UIJoystick with simulated touches and checks the thumb's place, the reported position,
 * the tap count and the fading of its sprites. MakeStick builds a stick with a thumb below it, and
 * the tests then press and drag at absolute pointer positions. The "CenterOnPress" preference
 * selects between a stick that moves to the touch and one that stays put and magnifies the drag.
 * The list of sticks is static, shared between instances and filled when a frame runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UIJoystick.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

namespace widgets_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The three pointers stay null until MakeStick has run, so ThumbLocal must not be called before
// it.
class JoystickTest : public testing_support::RuntimeFixture {
 protected:
  // A stick whose background centres on the touch, with its thumb as a child.
  UIJoystick* MakeStick(bool withTarget = true) {
    stick_ = GameObject::Create("Joystick");
    background_ = stick_->AddComponent<UISprite>();
    GameObject* thumbObject = GameObject::Create("thumb");
    thumbObject->transform()->SetParent(stick_->transform(), false);
    thumb_ = thumbObject->AddComponent<UISprite>();
    auto* joystick = stick_->AddComponent<UIJoystick>();
    // Without this line the joystick has no thumb to move, which is the case that
    // PressWithoutAThumbIsIgnored needs.
    if (withTarget) joystick->target = thumbObject->transform();
    joystick->normalize = true;
    // Both sprites fade, but just the stick's own transform is centred; the thumb follows as its
    // child.
    joystick->widgetsToFade = {background_, thumb_};
    joystick->widgetsToCenter = {stick_->transform()};
    return joystick;
  }

  Vector3 ThumbLocal() const { return thumb_->transform()->localPosition(); }

  GameObject* stick_ = nullptr;
  UISprite* background_ = nullptr;
  UISprite* thumb_ = nullptr;
};

TEST_F(JoystickTest, CentresOnTheTouchAndReadsTheRimTheDeadZoneAndNothingBetween) {
  UIJoystick* joystick = MakeStick();
  EXPECT_TRUE(UIJoystick::centerOnPress());
  EXPECT_FLOAT_EQ(joystick->radius, 20.0f);
  StepFrames(1);
  Widgets::Press(stick_, Vector2(100, 50));
  EXPECT_EQ(stick_->transform()->position(), Vector3(100, 50, 0));
  // The press centred the stick on (100, 50), so this is an offset of (0, 30). It is cut to the
  // radius of 20, giving a thumb at (0, 20) and a full position of (0, 1).
  Widgets::Drag(stick_, Vector2(100, 80));  // past the rim, straight up
  EXPECT_EQ(ThumbLocal(), Vector3(0, 20, 0));
  EXPECT_EQ(joystick->position, Vector2(0, 1));
  // The offset is (0, 10), half the radius. The thumb follows, but position keeps its last value,
  // because it changes at the rim or in the dead zone and not between them.
  Widgets::Drag(stick_, Vector2(100, 60));  // back inside the rim
  EXPECT_EQ(ThumbLocal(), Vector3(0, 10, 0));
  EXPECT_EQ(joystick->position, Vector2(0, 1));
  Widgets::Drag(stick_, Vector2(101, 50));  // into the dead zone
  EXPECT_EQ(ThumbLocal(), Vector3::zero());
  EXPECT_EQ(joystick->position, Vector2::zero());
  // The offset (30, 30) lies past the rim at 45 degrees, so the unit direction has 1/√2, about
  // 0.7071, on both axes.
  Widgets::Drag(stick_, Vector2(130, 80));
  EXPECT_NEAR(joystick->position.x, 0.70710677f, 1e-5f);
  EXPECT_NEAR(joystick->position.y, 0.70710677f, 1e-5f);

  Widgets::Release(stick_);
  EXPECT_FALSE(joystick->mPressed);
  EXPECT_EQ(joystick->position, Vector2::zero());
  EXPECT_EQ(joystick->tapCount, 0);
  // The thumb returns to the stick's centre, which stays where the touch put it and does not go
  // back to the origin.
  EXPECT_EQ(thumb_->transform()->position(), Vector3(100, 50, 0));
}

TEST_F(JoystickTest, TwoTapsWithinTheWindowSendTheDoubleTapMessage) {
  UIJoystick* joystick = MakeStick();
  auto* receiver = GameObject::Create("Player")->AddComponent<Recorder>();
  joystick->doubleTapMessageTarget = receiver->gameObject();
  joystick->doubleTabMethodeName = "Ping";
  StepFrames(3, 0.25);  // past the window after the start of the game
  Widgets::Click(stick_);
  // The second press comes 0.4 s after the first tap and counts as a double tap. The third comes
  // 0.5 s after the second and does not, so pings stays at 1.
  StepFrames(4, 0.1);  // 0.4 s
  Widgets::Press(stick_);
  EXPECT_EQ(receiver->pings, 1);
  EXPECT_EQ(joystick->tapCount, 1);  // the release between the taps cleared the count
  Widgets::Release(stick_);
  StepFrames(2, 0.25);  // 0.5 s
  Widgets::Press(stick_);
  EXPECT_EQ(receiver->pings, 1);
  EXPECT_EQ(joystick->tapCount, 1);
}

TEST_F(JoystickTest, DoubleTapWithoutReceiverWarnsAndKeepsTheCount) {
  UIJoystick* joystick = MakeStick();
  StepSeconds(1.0);
  Widgets::Press(stick_);
  EXPECT_EQ(joystick->tapCount, 1);
  StepFrames(1);
  // With no release in between, the count from the first press is still there. No message target
  // was set, so the double tap ends in a warning.
  Widgets::Press(stick_);  // a second tap before the first came up
  EXPECT_THAT(Warnings(),
              ElementsAre("Double Tab on Joystick but no Reciever or Methodename available"));
  EXPECT_EQ(joystick->tapCount, 1);
}

TEST_F(JoystickTest, FadesWhenIdleAndLightsUpWhenPressed) {
  MakeStick();
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(background_->alpha(), 1.0f);
  // Alpha is still 1 after 1.0 s of idling and down to 0.2 by 1.6 s, so a waiting time comes
  // before the fade.
  StepSeconds(0.6);
  EXPECT_NEAR(background_->alpha(), 0.2f, 1e-4f);
  EXPECT_NEAR(thumb_->alpha(), 0.2f, 1e-4f);
  Widgets::Press(stick_);
  StepSeconds(0.15);
  EXPECT_EQ(background_->color(), engine::Color::white());
  StepSeconds(2.0);  // held: no fade
  EXPECT_EQ(background_->color(), engine::Color::white());
}

TEST_F(JoystickTest, FixedStickMagnifiesTheDragAndNeverFades) {
  // Set before MakeStick, because the new joystick is expected to have the fixed mode's radius of
  // 30 straight away, instead of 20.
  engine::PlayerPrefs::SetInt("CenterOnPress", 0);
  UIJoystick* joystick = MakeStick();
  EXPECT_FALSE(UIJoystick::centerOnPress());
  EXPECT_FLOAT_EQ(joystick->radius, 30.0f);
  EXPECT_EQ(joystick->scale, Vector3(20, 20, 20));
  stick_->transform()->set_position(Vector3(5, 5, 0));
  StepFrames(1);
  Widgets::Press(stick_, Vector2(5, 5));
  EXPECT_EQ(stick_->transform()->position(), Vector3(5, 5, 0));  // stays where it was placed
  // The drag of (1, 0.5) is multiplied by the scale of 20 to (20, 10). Its length, about 22.4, is
  // inside the radius of 30, so nothing is cut and position stays zero.
  Widgets::Drag(stick_, Vector2(6, 5.5f));
  EXPECT_EQ(ThumbLocal(), Vector3(20, 10, 0));
  EXPECT_EQ(joystick->position, Vector2::zero());  // between the dead zone and the rim
  // Here (2, 0) becomes (40, 0), which is cut to the rim at (30, 0) and reads as (1, 0).
  Widgets::Drag(stick_, Vector2(7, 5));
  EXPECT_EQ(ThumbLocal(), Vector3(30, 0, 0));
  EXPECT_EQ(joystick->position, Vector2(1, 0));
  Widgets::Release(stick_);
  StepSeconds(3.0);
  // In the centring mode 1.6 s are enough to fade; here not even a TweenColor exists after 3 s, so
  // no fade was started.
  EXPECT_EQ(stick_->GetComponent<TweenColor>(), nullptr);
}

TEST_F(JoystickTest, PressWithoutAThumbIsIgnored) {
  UIJoystick* joystick = MakeStick(false);
  StepFrames(1);
  Widgets::Press(stick_, Vector2(10, 10));
  EXPECT_FALSE(joystick->mPressed);
  EXPECT_EQ(joystick->tapCount, 0);
  EXPECT_EQ(stick_->transform()->position(), Vector3::zero());
}

TEST_F(JoystickTest, ListsTheScenesSticksOnceUntilOneIsSwitchedOff) {
  UIJoystick* first = MakeStick();
  GameObject* second = GameObject::Create("rotate");
  UIJoystick* other = second->AddComponent<UIJoystick>();
  // Creating sticks does not list them. The first frame does, in creation order here.
  EXPECT_THAT(UIJoystick::joysticks(), IsEmpty());
  StepFrames(1);
  EXPECT_TRUE(UIJoystick::enumeratedJoysticks());
  ASSERT_EQ(UIJoystick::joysticks().size(), 2u);
  EXPECT_EQ(UIJoystick::joysticks()[0].get(), first);
  EXPECT_EQ(UIJoystick::joysticks()[1].get(), other);
  // Disable switches off the whole object and clears the enumerated flag, so the next frame builds
  // the list again with one stick left.
  other->Disable();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(UIJoystick::enumeratedJoysticks());
  StepFrames(1);
  EXPECT_EQ(UIJoystick::joysticks().size(), 1u);
}

}  // namespace
}  // namespace widgets_test

/*
 * Simulates clicks, presses, hovers and drags on widget objects and checks which handlers run,
 * which colours show and what UIButton and UICamera report. The fixture creates one Recorder on an
 * object called Store; most tests bind buttons to it by method name and then read its counters and
 * lists. Input goes in through the Widgets helpers, while StepFrames and StepSeconds move time on
 * for the colour fades and the double-click window. A parameterised suite built on the same
 * fixture runs one gesture sequence against six trigger settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ButtonTest : public testing_support::RuntimeFixture {
 protected:
  ButtonTest() {
    handler_ = GameObject::Create("Store")->AddComponent<Recorder>();
    StepFrames(1);
  }

  // The white sprite goes on before the UIButton, and the colour tests later expect white as the
  // resting colour. No frame is stepped here, so a test that needs the button to have lived
  // through a frame steps one itself.
  GameObject* MakeButton(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<UISprite>()->set_color(Color(1, 1, 1, 1));
    go->AddComponent<UIButton>();
    return go;
  }

  // The trigger keeps its default, and tests that leave it alone rely on one Widgets::Click
  // sending one message. The target is the Store object rather than the Recorder component, so the
  // message is addressed to an object and a function name.
  UIButtonMessage* MakeMessageButton(const std::string& name, const std::string& function) {
    auto* message = GameObject::Create(name)->AddComponent<UIButtonMessage>();
    message->target = handler_->gameObject();
    message->functionName = function;
    return message;
  }

  // Dereferences the sprite without a check, so go must carry a UISprite, as the objects from
  // MakeButton do.
  Color ColorOf(GameObject* go) { return go->GetComponent<UISprite>()->color(); }

  Recorder* handler_ = nullptr;
};

TEST_F(ButtonTest, ClickHandlersBoundByNameReceiveTheButtonsOwnObject) {
  GameObject* first = MakeButton("skill_1");
  GameObject* second = MakeButton("skill_2");
  for (GameObject* go : {first, second}) {
    EventDelegate::Add(go->GetComponent<UIButton>()->onClick,
                       EventDelegate(handler_, "SelectSkill"));
  }
  StepFrames(1);
  // Clicking in the reverse of creation order makes the expected list {second, first}, which
  // creation order could not produce by accident.
  Widgets::Click(second);
  Widgets::Click(first);
  EXPECT_THAT(handler_->selected, ElementsAre(second, first));
}

TEST_F(ButtonTest, CodeCanAddClickHandlersAndSeesTheCurrentButton) {
  GameObject* go = MakeButton("ok");
  auto* button = go->GetComponent<UIButton>();
  std::vector<UIButton*> seen;
  // current() has to be read inside the handler, because it is null again once the click is over,
  // as the last check shows. The lambda holds seen by reference, which is fine while the click
  // happens within this test body.
  EventDelegate::Add(button->onClick, EventDelegate([&] { seen.push_back(UIButton::current()); }));
  EventDelegate::Add(button->onClick, EventDelegate(handler_, "Ping"));
  Widgets::Click(go);
  EXPECT_THAT(seen, ElementsAre(button));
  EXPECT_EQ(handler_->pings, 1);
  EXPECT_EQ(UIButton::current(), nullptr);
}

TEST_F(ButtonTest, BrokenBindingsAreReportedAndTheOthersStillRun) {
  GameObject* go = MakeButton("ok");
  auto* button = go->GetComponent<UIButton>();
  // Both faulty bindings are added ahead of Ping, so a ping count of 1 shows that the list carries
  // on after a failure instead of stopping at the first one.
  EventDelegate::Add(button->onClick, EventDelegate(handler_, "NoSuchMethod"));
  EventDelegate::Add(button->onClick, EventDelegate(handler_, "TakesNumber"));
  EventDelegate::Add(button->onClick, EventDelegate(handler_, "Ping"));
  Widgets::Click(go);
  EXPECT_EQ(handler_->pings, 1);
  EXPECT_THAT(handler_->numbers, IsEmpty());
  const auto errors = Errors();
  // An ASSERT, because the next two lines index into errors and must not run on a shorter list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("NoSuchMethod"));
  EXPECT_THAT(errors[1], HasSubstr("TakesNumber"));
}

TEST_F(ButtonTest, MessageButtonSendsItselfAndItsBindingCanChange) {
  UIButtonMessage* message = MakeMessageButton("card", "SelectSkill");
  GameObject* go = message->gameObject();
  Widgets::Click(go);
  // The name is read at click time. Three clicks therefore give one selected entry, one ping and,
  // with the name cleared, no message and no error.
  message->functionName = "Ping";
  Widgets::Click(go);
  message->functionName.clear();
  Widgets::Click(go);
  EXPECT_THAT(handler_->selected, ElementsAre(go));
  EXPECT_EQ(handler_->pings, 1);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ButtonTest, SendMessagePressesTheMessageButton) {
  UIButtonMessage* message = MakeMessageButton("Button_back", "SelectSkill");
  message->trigger = UIButtonMessage::Trigger::OnRelease;
  // No touch takes place, so the trigger does not gate a direct Send: the message goes out
  // although nothing was released.
  message->gameObject()->SendMessage("Send");
  EXPECT_THAT(handler_->selected, ElementsAre(message->gameObject()));
}

TEST_F(ButtonTest, MessageButtonWithoutTargetSendsToItsOwnObject) {
  auto* message = MakeMessageButton("self", "Ping");
  // With a null target the click falls back to the button's own object and also stores it in
  // target, which the last check reads back. The ping has to land on the Recorder added here, not
  // on handler_.
  message->target = nullptr;
  message->gameObject()->AddComponent<Recorder>();
  Widgets::Click(message->gameObject());
  EXPECT_EQ(message->gameObject()->GetComponent<Recorder>()->pings, 1);
  EXPECT_EQ(message->target.get(), message->gameObject());
}

TEST_F(ButtonTest, IncludeChildrenReachesEveryActiveObjectBelowTheTarget) {
  auto* message = MakeMessageButton("all", "SelectSkill");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(handler_->transform());
  auto* childRecorder = child->AddComponent<Recorder>();
  GameObject* hidden = GameObject::Create("hidden");
  hidden->transform()->SetParent(handler_->transform());
  auto* hiddenRecorder = hidden->AddComponent<Recorder>();
  // The object is switched off after it got its Recorder, so its empty list comes from being
  // inactive and not from lacking a receiver. The target itself still gets the message along with
  // its active child.
  hidden->SetActive(false);
  message->includeChildren = true;
  Widgets::Click(message->gameObject());
  EXPECT_THAT(handler_->selected, ElementsAre(message->gameObject()));
  EXPECT_THAT(childRecorder->selected, ElementsAre(message->gameObject()));
  EXPECT_THAT(hiddenRecorder->selected, IsEmpty());
}

// The numbers are running totals, not counts per step. For OnPress, {1, 1, 2, 2, 2} means one ping
// on the first press and one more on the press inside the following Click.
struct TriggerCase {
  UIButtonMessage::Trigger trigger;
  // Pings after: press, release (a click), second click (a double click), hover in, hover out.
  std::vector<int> pings;
};

// GoogleTest builds a new fixture for each parameter, so the totals start from a new Recorder.
class MessageTriggerTest : public ButtonTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(MessageTriggerTest, SendsOnlyOnItsTouch) {
  auto* message = MakeMessageButton("button", "Ping");
  message->trigger = GetParam().trigger;
  GameObject* go = message->gameObject();
  std::vector<int> pings;
  // Press and Release together form the first click. Widgets::Click then performs a press, a
  // release and a click of its own, and as no time is stepped in between, it also counts as a
  // double click.
  Widgets::Press(go);
  pings.push_back(handler_->pings);
  Widgets::Release(go);
  pings.push_back(handler_->pings);
  Widgets::Click(go);
  pings.push_back(handler_->pings);
  Widgets::Hover(go, true);
  pings.push_back(handler_->pings);
  Widgets::Hover(go, false);
  pings.push_back(handler_->pings);
  EXPECT_EQ(pings, GetParam().pings);
}

// OnClick and OnRelease share the totals {0, 1, 2, 2, 2} because in this sequence both releases
// also complete a click. OnDoubleClick stays at 0 until the second click, and the hover triggers
// move in the last two steps.
INSTANTIATE_TEST_SUITE_P(
    Triggers, MessageTriggerTest,
    ::testing::Values(TriggerCase{UIButtonMessage::Trigger::OnClick, {0, 1, 2, 2, 2}},
                      TriggerCase{UIButtonMessage::Trigger::OnPress, {1, 1, 2, 2, 2}},
                      TriggerCase{UIButtonMessage::Trigger::OnRelease, {0, 1, 2, 2, 2}},
                      TriggerCase{UIButtonMessage::Trigger::OnDoubleClick, {0, 0, 1, 1, 1}},
                      TriggerCase{UIButtonMessage::Trigger::OnMouseOver, {0, 0, 0, 1, 1}},
                      TriggerCase{UIButtonMessage::Trigger::OnMouseOut, {0, 0, 0, 0, 1}}));

TEST_F(ButtonTest, ClicksFarApartAreNoDoubleClick) {
  auto* message = MakeMessageButton("button", "Ping");
  message->trigger = UIButtonMessage::Trigger::OnDoubleClick;
  Widgets::Click(message->gameObject());
  // A gap of 0.3 s is too long to pair the first two clicks. The late click still opens a new
  // window, so the third one, 0.1 s after it, pairs with it and gives the single ping.
  StepSeconds(0.3);
  Widgets::Click(message->gameObject());
  EXPECT_EQ(handler_->pings, 0);
  StepSeconds(0.1);
  Widgets::Click(message->gameObject());
  EXPECT_EQ(handler_->pings, 1);
}

TEST_F(ButtonTest, HeldButtonReadsPressedEveryFrameUntilReleased) {
  GameObject* go = MakeButton("btnAttack");
  auto* button = go->GetComponent<UIButton>();
  StepFrames(1);
  Widgets::Press(go);
  int pressedFrames = 0;
  // The component and the Widgets helper must agree in each of the 30 frames; one miss leaves the
  // count below 30.
  for (int i = 0; i < 30; ++i) {
    StepFrames(1);
    if (button->isPressed() && Widgets::IsPressed(go)) ++pressedFrames;
  }
  EXPECT_EQ(pressedFrames, 30);
  Widgets::Release(go, false);
  StepFrames(1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(UICamera::pressedObject(), nullptr);
}

TEST_F(ButtonTest, DisabledButtonTakesNoTouchesAndShowsItsDisabledColour) {
  GameObject* go = MakeButton("buy");
  auto* button = go->GetComponent<UIButton>();
  EventDelegate::Add(button->onClick, EventDelegate(handler_, "Ping"));
  // The object now has two separate ways to answer a click, the onClick list and a
  // UIButtonMessage. Disabling the button must silence both.
  go->AddComponent<UIButtonMessage>()->target = handler_->gameObject();
  go->GetComponent<UIButtonMessage>()->functionName = "SelectSkill";
  StepFrames(1);
  button->set_isEnabled(false);
  Widgets::Click(go);
  Widgets::Press(go);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(handler_->pings, 0);
  EXPECT_THAT(handler_->selected, IsEmpty());
  // Waiting 0.2 s outlasts the 0.16 s fade, so the colour can be compared exactly.
  StepSeconds(0.2);
  EXPECT_EQ(ColorOf(go), button->disabledColor);

  button->set_isEnabled(true);
  StepSeconds(0.2);
  EXPECT_EQ(ColorOf(go), Color(1, 1, 1, 1));
  // The total becomes 1, not 2: the click made while the button was disabled is dropped rather
  // than kept for later.
  Widgets::Click(go);
  EXPECT_EQ(handler_->pings, 1);
}

TEST_F(ButtonTest, ColoursFadeOverTheirDurationEvenWhilePaused) {
  GameObject* go = MakeButton("play");
  auto* button = go->GetComponent<UIButton>();
  button->hover = Color(0, 1, 0, 1);
  button->pressed = Color(0, 0, 0, 1);
  StepFrames(1);
  // Scaled time now stands still, so the progress seen below shows that the fade does not depend
  // on the time scale.
  engine::Time::set_timeScale(0.0f);

  Widgets::Hover(go, true);
  StepFrames(6);  // 0.1 s of 0.16 s
  // Red runs from 1 in white to 0 in the green hover colour, so a value strictly between them
  // means the fade is under way.
  const Color midway = ColorOf(go);
  EXPECT_GT(midway.r, 0.0f);
  EXPECT_LT(midway.r, 1.0f);
  // Six and four frames make ten, about 0.167 s at the 60 frames per second used here, just past
  // the end of the fade.
  StepFrames(4);
  EXPECT_EQ(ColorOf(go), button->hover);
  EXPECT_EQ(button->state(), UIButtonColor::State::Hover);

  Widgets::Press(go);
  StepSeconds(0.2);
  EXPECT_EQ(ColorOf(go), button->pressed);
  Widgets::Release(go);  // still under the pointer
  StepSeconds(0.2);
  EXPECT_EQ(ColorOf(go), button->hover);
  Widgets::Hover(go, false);
  StepSeconds(0.2);
  EXPECT_EQ(ColorOf(go), Color(1, 1, 1, 1));
  EXPECT_EQ(button->defaultColor(), Color(1, 1, 1, 1));
}

TEST_F(ButtonTest, DisablingTheButtonLeavesItsTargetAtRest) {
  GameObject* go = MakeButton("play");
  auto* button = go->GetComponent<UIButton>();
  button->hover = Color(0, 1, 0, 1);
  StepFrames(1);
  Widgets::Hover(go, true);
  StepFrames(3);
  // About 0.05 s into the fade the sprite is between white and green. No frame is stepped before
  // the checks, so disabling must restore white at once, and the tween must be off or it would
  // carry on towards the hover colour.
  button->set_enabled(false);
  EXPECT_EQ(ColorOf(go), Color(1, 1, 1, 1));
  EXPECT_FALSE(go->GetComponent<TweenColor>()->enabled());
}

TEST_F(ButtonTest, EventListenerRelaysEveryTouch) {
  GameObject* go = GameObject::Create("stick");
  UIEventListener* listener = UIEventListener::Get(go);
  // A second Get returns the same listener, so handlers added through separate calls end up on one
  // component.
  EXPECT_EQ(UIEventListener::Get(go), listener);
  std::vector<std::string> heard;
  listener->onClick.Add([&](GameObject* g) { heard.push_back("click " + g->name()); });
  listener->onDoubleClick.Add([&](GameObject*) { heard.push_back("double"); });
  listener->onPress.Add([&](GameObject*, bool down) { heard.push_back(down ? "down" : "up"); });
  listener->onHover.Add([&](GameObject*, bool over) { heard.push_back(over ? "over" : "out"); });
  listener->onDrag.Add([&](GameObject*, engine::Vector2 d) {
    heard.push_back("drag " + std::to_string(static_cast<int>(d.x)) + "," +
                    std::to_string(static_cast<int>(d.y)));
  });
  Widgets::Hover(go);
  Widgets::Press(go, {10, 10});
  // The drag reports movement since the press: (15, 7) minus (10, 10) is (5, -3), heard as "drag
  // 5,-3".
  Widgets::Drag(go, {15, 7});
  EXPECT_EQ(UICamera::lastTouchPosition(), engine::Vector2(15, 7));
  Widgets::Release(go);
  // The release above already gave "up" and "click stick". This click follows without any time
  // passing, so it adds "double" after its own "down", "up" and "click stick".
  Widgets::Click(go);
  EXPECT_THAT(heard, ElementsAre("over", "down", "drag 5,-3", "up", "click stick", "down", "up",
                                 "click stick", "double"));
}

TEST_F(ButtonTest, InactiveObjectsGetNoTouches) {
  auto* message = MakeMessageButton("hidden", "Ping");
  message->gameObject()->SetActive(false);
  Widgets::Click(message->gameObject());
  Widgets::Hover(message->gameObject());
  EXPECT_EQ(handler_->pings, 0);
  // The hover on an inactive object must leave no trace in the camera either, not merely fail to
  // send a message.
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
}

}  // namespace
}  // namespace widgets_test

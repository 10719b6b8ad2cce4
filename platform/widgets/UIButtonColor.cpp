/*
 * Turns hover and press messages into colour fades on a target widget. OnInit records the resting
 * colour once, the handlers choose a state, and SetState maps it to a colour and starts a
 * TweenColor on the target. UICamera supplies the hover status when a press ends or the button is
 * enabled again.
 */
#include "platform/widgets/UIButtonColor.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIWidget.h"

void UIButtonColor::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"OnHover", &UIButtonColor::OnHover},
      {"OnPress", &UIButtonColor::OnPress},
  });
}

void UIButtonColor::OnInit() {
  // The colour must be read once only: a later read could pick up a tint and keep it as the
  // resting colour.
  if (mInitDone) return;
  mInitDone = true;
  if (!tweenTarget) tweenTarget = gameObject();
  if (engine::GameObject* target = tweenTarget.get()) {
    if (auto* widget = target->GetComponent<UIWidget>()) mDefaultColor = widget->color();
  }
}

engine::Color UIButtonColor::defaultColor() {
  OnInit();
  return mDefaultColor;
}

void UIButtonColor::set_defaultColor(const engine::Color& color) {
  // Set up first, or a later OnInit would overwrite the new colour with the widget's own.
  OnInit();
  mDefaultColor = color;
  // In any other state the new colour shows only when the button next returns to Normal.
  if (mState == State::Normal) SetState(State::Normal, true);
}

engine::Color UIButtonColor::ColorOf(State state) const {
  switch (state) {
    case State::Hover:
      return hover;
    case State::Pressed:
      return pressed;
    case State::Disabled:
      return disabledColor;
    case State::Normal:
      break;
  }
  return mDefaultColor;
}

void UIButtonColor::SetState(State state, bool instant) {
  OnInit();
  // The state is recorded even when there is no widget to tint.
  mState = state;
  engine::GameObject* target = tweenTarget.get();
  if (target == nullptr || target->GetComponent<UIWidget>() == nullptr) return;
  TweenColor::Begin(target, instant ? 0.0f : duration, ColorOf(state));
}

void UIButtonColor::OnHover(bool isOver) {
  if (!isEnabled()) return;
  OnInit();
  // While held, the pressed tint stays; OnPress picks hover or normal at the release.
  if (!mPressed) SetState(isOver ? State::Hover : State::Normal, false);
}

void UIButtonColor::OnPress(bool isDown) {
  if (!isEnabled()) return;
  OnInit();
  mPressed = isDown;
  if (isDown) {
    SetState(State::Pressed, false);
  } else {
    SetState(UICamera::IsHighlighted(gameObject()) ? State::Hover : State::Normal, false);
  }
}

void UIButtonColor::Start() {
  OnInit();
  if (!isEnabled()) SetState(State::Disabled, true);
}

void UIButtonColor::OnEnable() {
  // Before setup there is no recorded colour to work with; Start handles the first disabled tint.
  if (!mInitDone) return;
  if (!isEnabled()) {
    SetState(State::Disabled, true);
  } else if (UICamera::IsHighlighted(gameObject())) {
    SetState(State::Hover, true);
  }
}

void UIButtonColor::OnDisable() {
  // Cleared even before setup, because a release that arrives while the button is off is ignored
  // by OnPress.
  mPressed = false;
  if (!mInitDone) return;
  // Leave the target at rest rather than frozen mid-fade.
  mState = State::Normal;
  if (engine::GameObject* target = tweenTarget.get()) {
    if (auto* tween = target->GetComponent<TweenColor>()) {
      // Stop the fade before writing the resting colour, so that it cannot go on to tint over it.
      tween->set_enabled(false);
      tween->set_value(mDefaultColor);
    }
  }
}

void UIButtonColor::DeclareFields(engine::FieldTable& fields) {
  fields.Add("tweenTarget", &UIButtonColor::tweenTarget);
  fields.Add("hover", &UIButtonColor::hover);
  fields.Add("pressed", &UIButtonColor::pressed);
  fields.Add("disabledColor", &UIButtonColor::disabledColor);
  fields.Add("duration", &UIButtonColor::duration);
}

ENGINE_REGISTER_COMPONENT(UIButtonColor);

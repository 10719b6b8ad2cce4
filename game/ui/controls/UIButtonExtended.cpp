/*
 * Tints a target object to show whether a button is at rest, hovered, pressed, disabled or locked,
 * and tracks whether it is held down. Init finds the target and reads its resting colour; the
 * methods that start a tint run it first if it has not run yet. Whether the button is usable lives
 * in the collider's enabled flag, which set_isEnabled switches before UpdateColor makes the colour
 * follow.
 */
#include "game/ui/controls/UIButtonExtended.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/Collider.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIWidget.h"

namespace {

// How long a change of usability takes to show.
constexpr float kStateTint = 0.15f;

}  // namespace

void UIButtonExtended::Init() {
  mInitDone = true;
  if (!tweenTarget) tweenTarget = gameObject();
  engine::GameObject* target = tweenTarget.get();
  if (auto* widget = target->GetComponent<UIWidget>()) {
    mColor = widget->color();
    return;
  }
  if (auto* renderer = target->GetComponent<engine::Renderer>()) {
    // A renderer without a material falls through to the light.
    if (const auto& material = renderer->material()) {
      mColor = material->color();
      return;
    }
  }
  if (auto* light = target->GetComponent<engine::Light>()) {
    mColor = light->color();
    return;
  }
  // Nothing to tint.
  set_enabled(false);
}

engine::Color UIButtonExtended::defaultColor() {
  if (!mInitDone) Init();
  return mColor;
}

void UIButtonExtended::set_defaultColor(const engine::Color& color) {
  // Init has to come first, or a later one would overwrite the given colour with the target's own.
  if (!mInitDone) Init();
  mColor = color;
}

bool UIButtonExtended::isEnabled() const {
  const engine::Collider* collider = GetComponent<engine::Collider>();
  return collider != nullptr && collider->enabled();
}

void UIButtonExtended::set_isEnabled(bool enabled) {
  engine::Collider* collider = GetComponent<engine::Collider>();
  // When the collider is missing or already in the wanted state, the tint is left alone too.
  if (collider == nullptr || collider->enabled() == enabled) return;
  collider->set_enabled(enabled);
  UpdateColor(enabled, false);
}

void UIButtonExtended::UpdateColor(bool shouldBeEnabled, bool immediate) {
  if (!mInitDone) Init();
  engine::GameObject* target = tweenTarget.get();
  if (target == nullptr) return;
  // An unusable button shows disabledColor if it is unlocked and lockedColor if it is not.
  const engine::Color goal = shouldBeEnabled ? mColor : IsUnlocked ? disabledColor : lockedColor;
  TweenColor* tween = TweenColor::Begin(target, kStateTint, goal);
  // Jumps to the goal and stops the tween, so the change does not fade in over kStateTint seconds.
  if (immediate && tween != nullptr) {
    tween->set_value(goal);
    tween->set_enabled(false);
  }
}

void UIButtonExtended::Enable(bool state) {
  mIsClicked = false;
  const bool usable = IsUnlocked && state;
  set_isEnabled(usable);
  // Repeated here because set_isEnabled skips the tint when the collider already matches, and the
  // lock may have changed the colour that is due.
  UpdateColor(usable, false);
}

void UIButtonExtended::Unlock() {
  IsUnlocked = true;
  IsEnabled = true;
  // Recolours at once but leaves the collider as it is; Enable is what switches that.
  UpdateColor(true, true);
}

void UIButtonExtended::Lock() {
  engine::Debug::Log("Lock button extended: " + gameObject()->name());
  IsUnlocked = false;
  IsEnabled = false;
  UpdateColor(false, true);
}

void UIButtonExtended::OnHover(bool isOver) {
  if (!enabled()) return;
  if (!mInitDone) Init();
  // Init disables the component when it finds nothing to tint, so the flag is tested a second
  // time.
  if (!enabled()) return;
  TweenColor::Begin(tweenTarget.get(), duration, isOver ? hover : mColor);
  mHighlighted = isOver;
}

void UIButtonExtended::OnPress(bool isDown) {
  // Recorded before the enabled tests, so a press or release still counts while the component is
  // off and cannot tint.
  mIsClicked = isDown;
  if (!enabled()) return;
  if (!mInitDone) Init();
  if (!enabled()) return;
  const engine::Color goal = isDown                                  ? pressed
                             : UICamera::IsHighlighted(gameObject()) ? hover
                                                                     : mColor;
  TweenColor::Begin(tweenTarget.get(), duration, goal);
}

void UIButtonExtended::Start() {
  mStarted = true;
  if (!mInitDone) Init();
  if (IsUnlocked) {
    Enable(IsEnabled);
  } else {
    // A locked button drops the IsEnabled value set in its content, so only Unlock sets it again.
    IsEnabled = false;
    Enable(false);
  }
}

void UIButtonExtended::OnEnable() {
  // The pointer may have left while the button was off, so the highlight is read afresh.
  if (mStarted && mHighlighted) OnHover(UICamera::IsHighlighted(gameObject()));
  // Comes after the hover tint, so an unusable button ends in its disabled or locked colour.
  if (mStarted && !isEnabled()) UpdateColor(false, true);
}

void UIButtonExtended::OnDisable() {
  if (!mInitDone) return;
  engine::GameObject* target = tweenTarget.get();
  if (target == nullptr) return;
  // Puts the target back to its resting colour at once, so that no half-finished tint stays on it
  // while the button is off.
  if (auto* tween = target->GetComponent<TweenColor>()) {
    tween->set_value(mColor);
    tween->set_enabled(false);
  }
}

void UIButtonExtended::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Enable", &UIButtonExtended::Enable},
      {"Lock", &UIButtonExtended::Lock},
      {"Unlock", &UIButtonExtended::Unlock},
      {"OnHover", &UIButtonExtended::OnHover},
      {"OnPress", &UIButtonExtended::OnPress},
  });
}

void UIButtonExtended::DeclareFields(engine::FieldTable& fields) {
  fields.Add("tweenTarget", &UIButtonExtended::tweenTarget);
  fields.Add("hover", &UIButtonExtended::hover);
  fields.Add("pressed", &UIButtonExtended::pressed);
  fields.Add("disabledColor", &UIButtonExtended::disabledColor);
  fields.Add("lockedColor", &UIButtonExtended::lockedColor);
  fields.Add("duration", &UIButtonExtended::duration);
  fields.Add("IsUnlocked", &UIButtonExtended::IsUnlocked);
  fields.Add("IsEnabled", &UIButtonExtended::IsEnabled);
}

ENGINE_REGISTER_COMPONENT(UIButtonExtended);

/*
 * Drives an alpha value through a pair of accessors that look for a widget first and a panel
 * second. Each update interpolates between the two ends and writes the result; Begin takes the
 * present alpha as the start.
 */
#include "platform/widgets/TweenAlpha.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/math/Mathf.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

float TweenAlpha::value() const {
  if (auto* widget = GetComponent<UIWidget>()) return widget->alpha();
  if (auto* panel = GetComponent<UIPanel>()) return panel->alpha();
  // With neither present, Begin therefore records a start of 0.
  return 0.0f;
}

void TweenAlpha::set_value(float alpha) {
  if (auto* widget = GetComponent<UIWidget>()) {
    widget->set_alpha(alpha);
  } else if (auto* panel = GetComponent<UIPanel>()) {
    panel->set_alpha(alpha);
  }
}

void TweenAlpha::OnUpdate(float factor, bool) {
  set_value(engine::Mathf::Lerp(from, to, factor));
}

TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  TweenAlpha* tween = UITweener::Begin<TweenAlpha>(go, duration);
  if (tween == nullptr) return nullptr;
  // Starting from the present alpha avoids a jump when a fade is redirected halfway: at 0.4, the
  // new fade starts at 0.4.
  tween->from = tween->value();
  tween->to = alpha;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TweenAlpha::DeclareFields(engine::FieldTable& fields) {
  fields.Add("from", &TweenAlpha::from);
  fields.Add("to", &TweenAlpha::to);
}

ENGINE_REGISTER_COMPONENT(TweenAlpha);

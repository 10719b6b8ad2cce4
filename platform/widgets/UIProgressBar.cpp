/*
 * Holds a value, shows it on a sprite and reports changes. In set_value the value is stored and
 * shown before the callbacks run, so they see the new state.
 */
#include "platform/widgets/UIProgressBar.h"

#include <cmath>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Mathf.h"
#include "platform/widgets/UISprite.h"

namespace {

engine::Ref<UIProgressBar>& Current() {
  static engine::Ref<UIProgressBar> current;
  return current;
}

const engine::StaticsRegistration kReset{"UIProgressBar", [] { Current() = nullptr; }};

}  // namespace

UIProgressBar* UIProgressBar::current() {
  return Current().get();
}

void UIProgressBar::set_value(float value) {
  // NaN equals nothing, itself included, so it would defeat the comparison below; it becomes 0.
  const float clamped = std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value);
  // Also ends the recursion when a callback sets the same value again.
  if (clamped == mValue) return;
  mValue = clamped;
  ForceUpdate();
  // A callback may set another bar; restoring the previous one keeps current right for the outer
  // callbacks.
  const engine::Ref<UIProgressBar> previous = Current();
  Current() = this;
  UIProgressBar* self = this;
  EventDelegate::Execute(onChange, engine::MessageArg::Of(self));
  Current() = previous;
}

void UIProgressBar::ForceUpdate() {
  UIWidget* widget = foregroundWidget.get();
  if (widget == nullptr) widget = GetComponent<UIWidget>();
  if (auto* sprite = dynamic_cast<UISprite*>(widget)) sprite->set_fillAmount(mValue);
}

// Shows the initial value without calling onChange.
void UIProgressBar::Start() {
  ForceUpdate();
}

void UIProgressBar::DeclareFields(engine::FieldTable& fields) {
  fields.Add("foregroundWidget", &UIProgressBar::foregroundWidget);
  fields.Add("value", &UIProgressBar::mValue);
}

ENGINE_REGISTER_COMPONENT(UIProgressBar);

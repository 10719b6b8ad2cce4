/*
 * Runs a button's click handlers and keeps its enabled flag in step with the tint inherited from
 * UIButtonColor. A click passes through OnClick, which publishes the button as current() while the
 * handlers run.
 */
#include "platform/widgets/UIButton.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Statics.h"

namespace {

engine::Ref<UIButton>& Current() {
  static engine::Ref<UIButton> current;
  return current;
}

// Empties the shared reference when statics are reset, so no button carries over.
const engine::StaticsRegistration kReset{"UIButton", [] { Current() = nullptr; }};

}  // namespace

UIButton* UIButton::current() {
  return Current().get();
}

void UIButton::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"OnClick", &UIButton::OnClick}});
}

void UIButton::DeclareFields(engine::FieldTable& fields) {
  fields.Add("onClick", &UIButton::onClick);
}

void UIButton::set_isEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  // OnPress ignores the release once the button is disabled, so the held flag has to be cleared
  // here.
  if (!enabled) mPressed = false;
  // While inactive only the flag changes; OnEnable applies the disabled tint later.
  if (!isActiveAndEnabled()) return;
  SetState(enabled ? State::Normal : State::Disabled, false);
}

void UIButton::OnClick() {
  if (!isEnabled()) return;
  // A handler may click another button; restoring the previous value makes current() name the
  // outer button again afterwards.
  const engine::Ref<UIButton> previous = Current();
  Current() = this;
  engine::GameObject* self = gameObject();
  EventDelegate::Execute(onClick, engine::MessageArg::Of(self));
  Current() = previous;
}

ENGINE_REGISTER_COMPONENT(UIButton);

/*
 * Turns pointer events into one named message for a target object. Start may put the tagged player
 * in `target`, the event handlers compare their event with `trigger`, and a match ends in Send.
 * Hover is also remembered in `mHighlighted`, so that OnEnable can catch up on it.
 */
#include "game/ui/controls/UIButtonMessageExtended.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/UICamera.h"

void UIButtonMessageExtended::Start() {
  mStarted = true;
  if (isTargetPlayer) target = engine::GameObject::FindWithTag("Player");
}

void UIButtonMessageExtended::OnEnable() {
  // The first enabling comes before Start and is skipped. Later ones replay the hover: if the
  // pointer left while this was disabled, OnHover(false) runs now and an OnMouseOut trigger sends.
  if (mStarted && mHighlighted) OnHover(UICamera::IsHighlighted(gameObject()));
}

void UIButtonMessageExtended::Send() {
  if (functionName.empty()) return;
  if (!target) target = gameObject();
  engine::GameObject* receiver = target.get();
  // This branch passes no argument, the broadcast below passes one.
  if (!includeChildren) {
    receiver->SendMessage(functionName, engine::SendMessageOptions::DontRequireReceiver);
    return;
  }
  engine::GameObject* self = gameObject();
  receiver->BroadcastMessage(functionName, self, engine::SendMessageOptions::DontRequireReceiver);
}

void UIButtonMessageExtended::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}

void UIButtonMessageExtended::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void UIButtonMessageExtended::OnPress(bool isDown) {
  if (enabled() && trigger == (isDown ? Trigger::OnPress : Trigger::OnRelease)) Send();
}

void UIButtonMessageExtended::OnHover(bool isOver) {
  // Leaving before the assignment keeps the last hover seen while enabled, which OnEnable tests.
  if (!enabled()) return;
  mHighlighted = isOver;
  if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

void UIButtonMessageExtended::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Send", &UIButtonMessageExtended::Send},
      {"OnClick", &UIButtonMessageExtended::OnClick},
      {"OnDoubleClick", &UIButtonMessageExtended::OnDoubleClick},
      {"OnPress", &UIButtonMessageExtended::OnPress},
      {"OnHover", &UIButtonMessageExtended::OnHover},
  });
}

// `mStarted` and `mHighlighted` are running state and stay out.
void UIButtonMessageExtended::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &UIButtonMessageExtended::target);
  fields.Add("functionName", &UIButtonMessageExtended::functionName);
  fields.Add("trigger", &UIButtonMessageExtended::trigger);
  fields.Add("includeChildren", &UIButtonMessageExtended::includeChildren);
  fields.Add("isTargetPlayer", &UIButtonMessageExtended::isTargetPlayer);
}

ENGINE_REGISTER_COMPONENT(UIButtonMessageExtended);

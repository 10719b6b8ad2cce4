/*
 * Relays one chosen kind of touch as a named message. The touch handlers compare the event with
 * trigger and call Send, which delivers functionName to the target alone or to its children as
 * well. The handlers check enabled(), while Send does not, so a direct call to it works on a
 * switched-off component too.
 */
#include "platform/widgets/UIButtonMessage.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

void UIButtonMessage::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Send", &UIButtonMessage::Send},
      {"OnClick", &UIButtonMessage::OnClick},
      {"OnDoubleClick", &UIButtonMessage::OnDoubleClick},
      {"OnPress", &UIButtonMessage::OnPress},
      {"OnHover", &UIButtonMessage::OnHover},
  });
}

void UIButtonMessage::Send() {
  // With no message name there is nothing to send, and target is left untouched.
  if (functionName.empty()) return;
  // The fallback is stored, so target names this object from the first send onwards.
  if (!target) target = gameObject();
  engine::GameObject* receiver = target.get();
  engine::GameObject* self = gameObject();
  if (includeChildren) {
    receiver->BroadcastMessage(functionName, self, engine::SendMessageOptions::DontRequireReceiver);
  } else {
    receiver->SendMessage(functionName, self, engine::SendMessageOptions::DontRequireReceiver);
  }
}

void UIButtonMessage::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}

void UIButtonMessage::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void UIButtonMessage::OnPress(bool isDown) {
  // One message covers both edges: isDown false matches only OnRelease, so a component set to
  // OnPress sends nothing when the touch ends.
  if (enabled() && trigger == (isDown ? Trigger::OnPress : Trigger::OnRelease)) Send();
}

void UIButtonMessage::OnHover(bool isOver) {
  if (enabled() && trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

void UIButtonMessage::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &UIButtonMessage::target);
  fields.Add("functionName", &UIButtonMessage::functionName);
  fields.Add("trigger", &UIButtonMessage::trigger);
  fields.Add("includeChildren", &UIButtonMessage::includeChildren);
}

ENGINE_REGISTER_COMPONENT(UIButtonMessage);

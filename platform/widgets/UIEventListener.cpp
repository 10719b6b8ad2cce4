/*
 * Passes touch messages on to events that code can subscribe to. Get finds or adds the component,
 * the message table routes each named touch to a method, and that method raises the matching event
 * with this object as the first argument.
 */
#include "platform/widgets/UIEventListener.h"

#include "platform/engine/content/ComponentRegistry.h"

UIEventListener* UIEventListener::Get(engine::GameObject* go) {
  if (go == nullptr) return nullptr;
  // Reusing the listener lets several callers subscribe to the same events.
  if (auto* listener = go->GetComponent<UIEventListener>()) return listener;
  return go->AddComponent<UIEventListener>();
}

void UIEventListener::DeclareMessages(engine::MessageTable& table) {
  // These names must match the ones UICamera sends.
  table.Add({
      {"OnClick", &UIEventListener::OnClick},
      {"OnDoubleClick", &UIEventListener::OnDoubleClick},
      {"OnPress", &UIEventListener::OnPress},
      {"OnHover", &UIEventListener::OnHover},
      {"OnDrag", &UIEventListener::OnDrag},
  });
}

void UIEventListener::OnClick() {
  onClick(gameObject());
}
void UIEventListener::OnDoubleClick() {
  onDoubleClick(gameObject());
}
void UIEventListener::OnPress(bool isDown) {
  onPress(gameObject(), isDown);
}
void UIEventListener::OnHover(bool isOver) {
  onHover(gameObject(), isOver);
}
void UIEventListener::OnDrag(engine::Vector2 delta) {
  onDrag(gameObject(), delta);
}

ENGINE_REGISTER_COMPONENT(UIEventListener);

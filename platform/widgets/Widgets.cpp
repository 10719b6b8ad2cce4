/*
 * Turns test touches into UICamera calls, and reads label text or the pressed state straight from
 * an object's components, answering empty or false for a null object or a missing component.
 */
#include "platform/widgets/Widgets.h"

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"

void Widgets::Press(engine::GameObject* go) {
  UICamera::Press(go);
}

void Widgets::Press(engine::GameObject* go, const engine::Vector2& position) {
  // The position is set first because the camera's Press takes only the object.
  UICamera::set_lastTouchPosition(position);
  UICamera::Press(go);
}

void Widgets::Release(engine::GameObject* go, bool over) {
  UICamera::Release(go, over);
}

void Widgets::Click(engine::GameObject* go) {
  UICamera::Press(go);
  UICamera::Release(go, true);
}

void Widgets::DoubleClick(engine::GameObject* go) {
  // The camera sees press, release, press, release, one straight after the other.
  Click(go);
  Click(go);
}

void Widgets::Hover(engine::GameObject* go, bool over) {
  UICamera::Hover(go, over);
}

void Widgets::Drag(engine::GameObject* go, const engine::Vector2& position) {
  UICamera::Drag(go, position);
}

std::string Widgets::Text(const engine::GameObject* go) {
  if (go == nullptr) return {};
  const UILabel* label = go->GetComponent<UILabel>();
  return label != nullptr ? label->processedText() : std::string();
}

bool Widgets::IsPressed(const engine::GameObject* go) {
  if (go == nullptr) return false;
  const UIButtonColor* button = go->GetComponent<UIButtonColor>();
  return button != nullptr && button->isPressed();
}

/*
 * Turns the touch position into a value and hands it to set_value, which clamps it and runs the
 * callbacks.
 */
#include "platform/widgets/UISlider.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/UICamera.h"

void UISlider::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"OnPress", &UISlider::OnPress},
      {"OnDrag", &UISlider::OnDrag},
  });
}

void UISlider::OnPress(bool isDown) {
  if (isDown) SetFromTouch();
}

void UISlider::OnDrag(engine::Vector2) {
  SetFromTouch();
}

void UISlider::SetFromTouch() {
  if (!enabled()) return;
  UIWidget* widget = foregroundWidget.get();
  if (widget == nullptr) widget = GetComponent<UIWidget>();
  // A width of 0 cannot be divided by, so the value stays as it is.
  if (widget == nullptr || widget->width() <= 0) return;
  // The foreground's object marks the bar's left edge.
  const float left = widget->transform()->position().x;
  // With the left edge at 100 and a width of 200, a touch at 150 gives 0.25.
  set_value((UICamera::lastTouchPosition().x - left) / static_cast<float>(widget->width()));
}

ENGINE_REGISTER_COMPONENT(UISlider);

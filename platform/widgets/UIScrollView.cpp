/*
 * Moves its own object in local space. Drags and calls from code both go through MoveRelative,
 * which drops the axes that are not allowed.
 */
#include "platform/widgets/UIScrollView.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/SpringPanel.h"

void UIScrollView::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"OnDrag", &UIScrollView::OnDrag}});
}

void UIScrollView::Awake() {
  // ResetPosition returns here, so later moves do not change the place it goes back to.
  mStartPosition = transform()->localPosition();
}

void UIScrollView::MoveRelative(const engine::Vector3& delta) {
  engine::Vector3 step = delta;
  // A delta of (5, 3) moves a horizontal view by (5, 0); Unrestricted keeps both.
  if (movement == Movement::Horizontal) step.y = 0.0f;
  if (movement == Movement::Vertical) step.x = 0.0f;
  step.z = 0.0f;
  // Switched off before the move so that the spring does not work against it.
  if (auto* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
  transform()->set_localPosition(transform()->localPosition() + step);
}

void UIScrollView::ResetPosition() {
  if (auto* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
  transform()->set_localPosition(mStartPosition);
}

void UIScrollView::OnDrag(engine::Vector2 delta) {
  MoveRelative(delta);
}

void UIScrollView::DeclareFields(engine::FieldTable& fields) {
  fields.Add("movement", &UIScrollView::movement);
}

ENGINE_REGISTER_COMPONENT(UIScrollView);

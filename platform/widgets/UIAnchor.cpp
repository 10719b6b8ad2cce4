/*
 * Places an object relative to a rectangle taken from a container widget or, failing that, from
 * the UIRoot found for it. Start places it once and may then switch the component off; otherwise
 * Update repeats the placement, so it follows changes in the rectangle. Reposition does not check
 * whether the component is enabled, so code can still call it after the switch-off.
 */
#include "platform/widgets/UIAnchor.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/UIRoot.h"

namespace {

// The side's point in halves of the size from the centre.
engine::Vector2 SidePoint(UIAnchor::Side side) {
  switch (side) {
    case UIAnchor::Side::BottomLeft:
      return {-1, -1};
    case UIAnchor::Side::Left:
      return {-1, 0};
    case UIAnchor::Side::TopLeft:
      return {-1, 1};
    case UIAnchor::Side::Top:
      return {0, 1};
    case UIAnchor::Side::TopRight:
      return {1, 1};
    case UIAnchor::Side::Right:
      return {1, 0};
    case UIAnchor::Side::BottomRight:
      return {1, -1};
    case UIAnchor::Side::Bottom:
      return {0, -1};
    case UIAnchor::Side::Center:
      // Shares the return below, which also catches a value outside the enum and so treats it as
      // the centre.
      break;
  }
  return {0, 0};
}

}  // namespace

void UIAnchor::Reposition() {
  engine::Vector3 centre = engine::Vector3::zero();
  engine::Vector2 size;
  // A container takes precedence; the root is looked up only without one.
  if (const UIWidget* widget = container.get()) {
    centre = widget->transform()->position();
    size = widget->localSize();
  } else if (const UIRoot* root = UIRoot::Find(*this)) {
    centre = root->transform()->position();
    size = {static_cast<float>(root->manualWidth), static_cast<float>(root->manualHeight)};
  } else {
    return;  // nothing to anchor to
  }
  const engine::Vector2 point = SidePoint(side);
  engine::Vector3 position = transform()->position();
  // With the centre at 0, a width of 800, side Right, a relative offset of -0.1 and a pixel offset
  // of 5, x is 400 - 80 + 5 = 325.
  position.x = centre.x + point.x * size.x * 0.5f + relativeOffset.x * size.x + pixelOffset.x;
  position.y = centre.y + point.y * size.y * 0.5f + relativeOffset.y * size.y + pixelOffset.y;
  transform()->set_position(position);
}

void UIAnchor::Start() {
  Reposition();
  if (runOnlyOnce) set_enabled(false);
}

void UIAnchor::Update() {
  Reposition();
}

void UIAnchor::DeclareFields(engine::FieldTable& fields) {
  fields.Add("side", &UIAnchor::side);
  fields.Add("container", &UIAnchor::container);
  fields.Add("relativeOffset", &UIAnchor::relativeOffset);
  fields.Add("pixelOffset", &UIAnchor::pixelOffset);
  fields.Add("runOnlyOnce", &UIAnchor::runOnlyOnce);
}

ENGINE_REGISTER_COMPONENT(UIAnchor);

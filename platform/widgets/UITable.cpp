/*
 * Lays children out in two passes: the first finds the widest child of each column and the highest
 * of each row, the second adds those sizes up into positions. Both passes use the same child list,
 * so a child's index gives its column and row throughout.
 */
#include "platform/widgets/UITable.h"

#include <algorithm>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/widgets/LayoutChildren.h"
#include "platform/widgets/UIWidget.h"

namespace {

// A child without a widget counts as size zero but still takes a cell.
engine::Vector2 SizeOf(const engine::Transform* child) {
  const UIWidget* widget = child->gameObject()->GetComponent<UIWidget>();
  return widget != nullptr ? widget->localSize() : engine::Vector2::zero();
}

}  // namespace

void UITable::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Reposition", &UITable::Reposition}});
}

std::vector<engine::Transform*> UITable::GetChildList() const {
  return LayoutChildren(*transform(), hideInactive, sorting == Sorting::Alphabetic);
}

void UITable::Reposition() {
  repositionNow = false;
  const std::vector<engine::Transform*> children = GetChildList();
  // With columns at 0, perRow is the number of children, so an empty list would lead to a division
  // by zero below.
  if (children.empty()) return;
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : children.size();
  // Rounds up so that a part-filled last row counts: 5 children in 2 columns make 3 rows.
  const size_t rows = (children.size() + perRow - 1) / perRow;
  std::vector<float> widths(perRow, 0.0f);
  std::vector<float> heights(rows, 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    const engine::Vector2 size = SizeOf(children[i]);
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }
  const float down = direction == Direction::Down ? -1.0f : 1.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    float x = padding.x;
    // Each column passed adds its width and the padding on both its sides. With padding 5 and a
    // first column 50 wide, the columns start at 5 and 65.
    for (size_t c = 0; c < i % perRow; ++c) x += widths[c] + 2.0f * padding.x;
    float y = padding.y;
    for (size_t r = 0; r < i / perRow; ++r) y += heights[r] + 2.0f * padding.y;
    engine::Vector3 position = children[i]->localPosition();
    position.x = x;
    // Rows add up as positive distances; the sign then sends them down or up.
    position.y = down * y;
    children[i]->set_localPosition(position);
  }
}

void UITable::Start() {
  Reposition();
}

void UITable::Update() {
  if (repositionNow) Reposition();
}

void UITable::DeclareFields(engine::FieldTable& fields) {
  fields.Add("columns", &UITable::columns);
  fields.Add("direction", &UITable::direction);
  fields.Add("sorting", &UITable::sorting);
  fields.Add("padding", &UITable::padding);
  fields.Add("hideInactive", &UITable::hideInactive);
  fields.Add("repositionNow", &UITable::repositionNow);
}

ENGINE_REGISTER_COMPONENT(UITable);

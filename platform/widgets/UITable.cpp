#include "platform/widgets/UITable.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidget.h"

namespace {

engine::Vector2 SizeOf(const engine::Transform* child) {
  const UIWidget* widget = child->gameObject()->GetComponent<UIWidget>();
  return widget != nullptr ? widget->localSize() : engine::Vector2::zero();
}

}  // namespace

void UITable::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Reposition", &UITable::Reposition}});
}

std::vector<engine::Transform*> UITable::GetChildList() const {
  std::vector<engine::Transform*> children;
  const engine::Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    engine::Transform* child = own->GetChild(i);
    if (hideInactive && !child->gameObject()->activeSelf()) continue;
    children.push_back(child);
  }
  if (sorting == Sorting::Alphabetic) {
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Transform* a, const engine::Transform* b) {
                       return a->name() < b->name();
                     });
  }
  return children;
}

void UITable::Reposition() {
  repositionNow = false;
  const std::vector<engine::Transform*> children = GetChildList();
  if (children.empty()) return;
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : children.size();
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
    for (size_t c = 0; c < i % perRow; ++c) x += widths[c] + 2.0f * padding.x;
    float y = padding.y;
    for (size_t r = 0; r < i / perRow; ++r) y += heights[r] + 2.0f * padding.y;
    engine::Vector3 position = children[i]->localPosition();
    position.x = x;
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

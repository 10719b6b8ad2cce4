/*
 * Writes the local x and y of its children so that they form a grid. Start, the "Reposition"
 * message and Update, when repositionNow is set, lead to Reposition. That asks GetChildList for
 * the children afresh and derives each cell from the child's place in that list.
 */
#include "platform/widgets/UIGrid.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/widgets/LayoutChildren.h"

void UIGrid::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Reposition", &UIGrid::Reposition}});
}

std::vector<engine::Transform*> UIGrid::GetChildList() const {
  return LayoutChildren(*transform(), hideInactive, sorting == Sorting::Alphabetic);
}

void UIGrid::Reposition() {
  // Cleared on any call, so a pending request does not cause a second layout in Update.
  repositionNow = false;
  const std::vector<engine::Transform*> children = GetChildList();
  for (size_t i = 0; i < children.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    const int32_t along = maxPerLine > 0 ? index % maxPerLine : index;
    const int32_t line = maxPerLine > 0 ? index / maxPerLine : 0;
    // Read first so that z keeps its value.
    engine::Vector3 position = children[i]->localPosition();
    if (arrangement == Arrangement::Horizontal) {
      position.x = cellWidth * static_cast<float>(along);
      position.y = -cellHeight * static_cast<float>(line);
    } else {
      position.x = cellWidth * static_cast<float>(line);
      position.y = -cellHeight * static_cast<float>(along);
    }
    children[i]->set_localPosition(position);
  }
}

void UIGrid::Start() {
  Reposition();
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::DeclareFields(engine::FieldTable& fields) {
  fields.Add("arrangement", &UIGrid::arrangement);
  fields.Add("sorting", &UIGrid::sorting);
  fields.Add("cellWidth", &UIGrid::cellWidth);
  fields.Add("cellHeight", &UIGrid::cellHeight);
  fields.Add("maxPerLine", &UIGrid::maxPerLine);
  fields.Add("hideInactive", &UIGrid::hideInactive);
  fields.Add("repositionNow", &UIGrid::repositionNow);
}

ENGINE_REGISTER_COMPONENT(UIGrid);

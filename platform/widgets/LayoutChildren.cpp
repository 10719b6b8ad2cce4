/*
 * Gathers a transform's direct children for a layout, with optional filtering and sorting.
 */
#include "platform/widgets/LayoutChildren.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"

std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive,
                                               bool alphabetic) {
  std::vector<engine::Transform*> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (hideInactive && !child->gameObject()->activeSelf()) continue;
    children.push_back(child);
  }
  if (alphabetic) {
    // Stable, so children with equal names keep their child order. Names compare as text, not as
    // numbers: "Item10" comes before "Item2".
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Transform* a, const engine::Transform* b) {
                       return a->name() < b->name();
                     });
  }
  return children;
}

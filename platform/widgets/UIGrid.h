#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"

// Lays its children out in cells of `cellWidth` by `cellHeight`, left to right
// (or top to bottom), starting a new line after `maxPerLine` cells when that is
// above 0. It lays out when it starts, on the message "Reposition", and in the
// next frame after `repositionNow` is set.
class UIGrid : public engine::Behaviour {
  ENGINE_COMPONENT(UIGrid, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Arrangement { Horizontal = 0, Vertical = 1 };
  enum class Sorting { None = 0, Alphabetic = 1 };

  UIGrid() = default;
  UIGrid(const UIGrid&) = default;

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int32_t maxPerLine = 0;
  // Inactive children take no cell.
  bool hideInactive = true;
  bool repositionNow = false;

  // The children that take cells, in layout order.
  std::vector<engine::Transform*> GetChildList() const;
  void Reposition();

  static void DeclareMessages(engine::MessageTable& table);
  void Start() override;
  void Update() override;
};

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"

// Lays its children out in rows of `columns` (all in one row when 0), each
// column as wide as its widest child and each row as high as its highest, by the
// size of the widget on each child, with `padding` around every cell. Children
// are placed by their top-left corner. It lays out when it starts, on the
// message "Reposition", and in the next frame after `repositionNow` is set.
class UITable : public engine::Behaviour {
  ENGINE_COMPONENT(UITable, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Direction { Down = 0, Up = 1 };
  enum class Sorting { None = 0, Alphabetic = 1 };

  UITable() = default;
  UITable(const UITable&) = default;

  int32_t columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  engine::Vector2 padding = engine::Vector2::zero();
  bool hideInactive = true;
  bool repositionNow = false;

  std::vector<engine::Transform*> GetChildList() const;
  void Reposition();

  static void DeclareMessages(engine::MessageTable& table);
  void Start() override;
  void Update() override;
};

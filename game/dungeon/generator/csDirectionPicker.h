#pragma once

#include <cstdint>
#include <vector>

#include "game/dungeon/generator/csDungeonCell.h"

// Hands out each of the four directions at most once. The first pick keeps the
// previous direction unless a draw falls below the modifier; every other pick
// is a uniform draw that avoids directions already handed out.
class csDirectionPicker {
 public:
  using DirectionType = csDungeonCell::DirectionType;

  csDirectionPicker() = default;

  void Constructor(DirectionType previousDirection, int32_t changeDirectionModifier);

  bool HasNextDirection() const { return directionsPicked.size() < 4; }
  // Draws only on the first pick.
  bool MustChangeDirection();
  DirectionType PickDifferentDirection();
  // Throws InvalidOperationException once all four were handed out.
  DirectionType GetNextDirection();

  std::vector<DirectionType> directionsPicked;
  DirectionType previousDirection = DirectionType::North;
  int32_t changeDirectionModifier = 0;
};

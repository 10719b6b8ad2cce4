/*
 * Finds the way out of a dead end by testing its sides for the empty one, which three walls leave
 * at most one of.
 */
#include "game/dungeon/generator/csDungeonCell.h"

#include "game/dungeon/generator/Exception.h"

csDungeonCell::DirectionType csDungeonCell::CalculateDeadEndCorridorDirection() const {
  if (!IsDeadEnd()) throw Exception();
  if (northSide == SideType::Empty) return DirectionType::North;
  if (southSide == SideType::Empty) return DirectionType::South;
  if (westSide == SideType::Empty) return DirectionType::West;
  if (eastSide == SideType::Empty) return DirectionType::East;
  throw Exception();
}

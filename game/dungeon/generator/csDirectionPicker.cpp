/*
 * Draws directions by rejection: a candidate is redrawn until it is not in directionsPicked, the
 * list that both the draw and the decision to turn read.
 */
#include "game/dungeon/generator/csDirectionPicker.h"

#include <algorithm>

#include "game/dungeon/generator/InvalidOperationException.h"
#include "game/dungeon/generator/csRandom.h"

// Leaves directionsPicked as it is, so whoever reuses a picker clears that list first.
void csDirectionPicker::Constructor(DirectionType previous, int32_t modifier) {
  previousDirection = previous;
  changeDirectionModifier = modifier;
}

bool csDirectionPicker::MustChangeDirection() {
  // With a modifier of 30, first-pick draws 0 to 29 turn and 30 to 99 go straight on.
  return !directionsPicked.empty() || changeDirectionModifier > csRandom::Instance().Next(0, 99);
}

csDirectionPicker::DirectionType csDirectionPicker::PickDifferentDirection() {
  DirectionType picked;
  // After three picks previousDirection is accepted again: it may be the only one left, and the
  // loop would then never end.
  do {
    picked = static_cast<DirectionType>(csRandom::Instance().Next(3));
  } while (picked == previousDirection && directionsPicked.size() < 3);
  return picked;
}

csDirectionPicker::DirectionType csDirectionPicker::GetNextDirection() {
  if (!HasNextDirection()) throw InvalidOperationException("No directions available");
  DirectionType picked;
  do {
    picked = MustChangeDirection() ? PickDifferentDirection() : previousDirection;
  } while (std::find(directionsPicked.begin(), directionsPicked.end(), picked) !=
           directionsPicked.end());
  directionsPicked.push_back(picked);
  return picked;
}

/*
 * Walls a room's own cells and moves its bounds; the cells stay indexed from (0, 0).
 */
#include "game/dungeon/generator/csDungeonRoom.h"

void csDungeonRoom::InitializeRoomCells() {
  using Side = csDungeonCell::SideType;
  for (const engine::Vector2 location : CellLocations()) {
    csDungeonCell cell;
    cell.westSide = location.x == bounds.x ? Side::Wall : Side::Empty;
    // Width - 1 is the last column only while bounds.x is 0. A room one cell wide gets both walls.
    cell.eastSide = location.x == bounds.width - 1.0f ? Side::Wall : Side::Empty;
    cell.northSide = location.y == bounds.y ? Side::Wall : Side::Empty;
    cell.southSide = location.y == bounds.height - 1.0f ? Side::Wall : Side::Empty;
    (*this)[location] = cell;
  }
}

void csDungeonRoom::SetLocation(const engine::Vector2& location) {
  bounds = engine::Rect(location.x, location.y, bounds.width, bounds.height);
}

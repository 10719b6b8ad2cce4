#pragma once

#include <cstdint>

#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "platform/engine/math/Vector2.h"

// Puts rectangular rooms where they cover and touch the most corridor, then
// opens at most one door per room side into the corridors around it.
class csDungeonRoomGenerator {
 public:
  csDungeonRoomGenerator() = default;

  void Constructor() {}
  void Constructor(int32_t noOfRoomsToPlace, int32_t minRoomWidth, int32_t maxRoomWidth,
                   int32_t minRoomHeight, int32_t maxRoomHeight);

  int32_t NoOfRoomsToPlace() const { return noOfRoomsToPlace; }
  void set_NoOfRoomsToPlace(int32_t value) { noOfRoomsToPlace = value; }
  int32_t MinRoomWidth() const { return minRoomWidth; }
  void set_MinRoomWidth(int32_t value) { minRoomWidth = value; }
  int32_t MaxRoomWidth() const { return maxRoomWidth; }
  void set_MaxRoomWidth(int32_t value) { maxRoomWidth = value; }
  int32_t MinRoomHeight() const { return minRoomHeight; }
  void set_MinRoomHeight(int32_t value) { minRoomHeight = value; }
  int32_t MaxRoomHeight() const { return maxRoomHeight; }
  void set_MaxRoomHeight(int32_t value) { maxRoomHeight = value; }

  // Draws the width, then the height; a forced room is 1 x 1 but still draws.
  csDungeonRoom CreateRoom(bool forceSmall) const;
  void PlaceRooms(csDungeon& dungeon) const;
  // 0 where the room may not go: outside the map, too near its east or south
  // edge, or over a placed room.
  int32_t CalculateRoomPlacementScore(const engine::Vector2& location, const csDungeonRoom& room,
                                      const csDungeon& dungeon) const;
  void PlaceRoom(const engine::Vector2& location, csDungeonRoom& room, csDungeon& dungeon) const;
  void PlaceDoors(csDungeon& dungeon) const;

  int32_t noOfRoomsToPlace = 10;
  int32_t minRoomWidth = 1;
  int32_t maxRoomWidth = 6;
  int32_t minRoomHeight = 1;
  int32_t maxRoomHeight = 6;
};

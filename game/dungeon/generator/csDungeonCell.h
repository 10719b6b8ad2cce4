#pragma once

#include <cstdint>

// One square of the map: four sides that are open, walled or doors, plus the
// marks the maze leaves on it.
class csDungeonCell {
 public:
  enum class SideType : int32_t { Empty = 0, Wall = 1, Door = 2 };
  // North is towards smaller y, east towards larger x.
  enum class DirectionType : int32_t { North = 0, South = 1, East = 2, West = 3 };
  enum class TileType : int32_t {
    Void = 0,
    Rock = 1,
    Corridor = 2,
    Room = 3,
    DoorNS = 4,
    DoorEW = 5
  };

  SideType NorthSide() const { return northSide; }
  void set_NorthSide(SideType value) { northSide = value; }
  SideType SouthSide() const { return southSide; }
  void set_SouthSide(SideType value) { southSide = value; }
  SideType EastSide() const { return eastSide; }
  void set_EastSide(SideType value) { eastSide = value; }
  SideType WestSide() const { return westSide; }
  void set_WestSide(SideType value) { westSide = value; }
  bool Visited() const { return visited; }
  void set_Visited(bool value) { visited = value; }
  bool IsCorridor() const { return isCorridor; }
  void set_IsCorridor(bool value) { isCorridor = value; }

  // Doors do not count as walls.
  int32_t WallCount() const {
    return (northSide == SideType::Wall) + (southSide == SideType::Wall) +
           (eastSide == SideType::Wall) + (westSide == SideType::Wall);
  }
  bool IsDeadEnd() const { return WallCount() == 3; }

  // The open way out of a dead end, looking north, south, west, east in turn.
  // Throws Exception (no message) when the cell is no dead end or its one
  // non-wall side is a door.
  DirectionType CalculateDeadEndCorridorDirection() const;

  SideType northSide = SideType::Wall;
  SideType southSide = SideType::Wall;
  SideType eastSide = SideType::Wall;
  SideType westSide = SideType::Wall;
  bool visited = false;
  bool isCorridor = false;
};

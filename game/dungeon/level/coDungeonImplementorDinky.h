#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonCell.h"
#include "game/dungeon/level/coDungeonDecorator.h"
#include "game/dungeon/level/coDungeonImplementor.h"
#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

// Builds the level from the map of the `coDungeonGenerator` on the same object:
// a piece per cell (corridor tile, one-cell room, entrance or exit room), a
// piece per big room, doors, stone blocks on the walled sides of big rooms and
// the boss room below the level. Every piece becomes a child of this object.
class coDungeonImplementorDinky : public coDungeonImplementor {
  ENGINE_COMPONENT(coDungeonImplementorDinky, coDungeonImplementor)

 public:
  // Flags for a cell's four sides; exactly one per side is set for a map cell.
  enum class enCellState : int32_t {
    None = 0,
    NorthEmpty = 1,
    NorthWall = 2,
    NorthDoor = 4,
    SouthEmpty = 8,
    SouthWall = 16,
    SouthDoor = 32,
    EastEmpty = 64,
    EastWall = 128,
    EastDoor = 256,
    WestEmpty = 512,
    WestWall = 1024,
    WestDoor = 2048
  };
  enum class enCellDirection : int32_t { North = 0, South = 1, East = 2, West = 3 };

  // Each cell is 10 units wide; dead-end corridors are followed this far when
  // judging a dead end for the entrance or the exit.
  static constexpr float kCellSize = 10.0f;
  static constexpr int32_t kExitCheckRange = 7;
  // A fully walled cell.
  static constexpr int32_t kClosedCell = 1170;

  // What the table gives a cell of one shape: the corridor piece, and the
  // one-cell room used when every open side is a door and the cell is a room.
  struct PieceRule {
    coDungeonDecorator::enCellType corridor = coDungeonDecorator::enCellType::None;
    float corridorYaw = 0.0f;
    coDungeonDecorator::enCellType room = coDungeonDecorator::enCellType::None;
    float roomYaw = 0.0f;
    std::vector<enCellDirection> doors;  // in the order they are made
    bool roomMark = false;
  };
  // The rule for a cell by its sides (open = Empty or Door).
  static PieceRule Rule(bool northOpen, bool southOpen, bool eastOpen, bool westOpen);

  // The state flags of a map cell.
  static int32_t CellState(const csDungeonCell& cell);
  // "Tile not handled" helpers: flag names in increasing value, and a
  // three-line picture of the sides (south line first).
  static std::string StateNames(int32_t state);
  static std::string BuildTileTextIcon(int32_t cellState);

  static void DeclareFields(engine::FieldTable& fields);

  // Places the map's pieces; true when they make a level (entrance, exit, a
  // room, the boss room). With `onlyValidLevels` a map that makes none places
  // nothing, with the random draws and warnings placing it would have made.
  bool ImplementDungeon() override;
  // Set by the build driver for its tries, whose failures it throws away.
  bool onlyValidLevels = false;

  bool IsSmallRoom(const coDungeonGenerator& dG, const engine::Vector3& pos) const;
  bool IsBigRoom(const coDungeonGenerator& dG, const engine::Vector2& pos) const;
  bool CheckExitPlacement(const coDungeonGenerator& DG, engine::Vector2 start, int32_t lastDir,
                          int32_t checkRange) const;
  static engine::Vector2 CheckDirToCheck(const csDungeonCell& cellCheck, int32_t& _lastDir);
  void CreateDoor(const coDungeonGenerator& dG, const engine::Vector3& pos, enCellDirection dir);
  void BlockExit(const engine::Vector3& pos, enCellDirection dir);
  // A debugging hook of the entrance and exit choice; it does nothing.
  void DebugExit(const engine::Vector2&, enCellState, const std::string&) {}

  // Properties named after the fields without their "m_prefab_" prefix.
#define DINKY_PROPERTY(Name)                   \
  engine::GameObject* Name() const {           \
    return m_prefab_##Name.get();              \
  }                                            \
  void set_##Name(engine::GameObject* value) { \
    m_prefab_##Name = value;                   \
  }
  DINKY_PROPERTY(Player)
  DINKY_PROPERTY(TileI)
  DINKY_PROPERTY(TileL)
  DINKY_PROPERTY(TileT)
  DINKY_PROPERTY(TileX)
  DINKY_PROPERTY(TileE)
  DINKY_PROPERTY(RoomOne)
  DINKY_PROPERTY(RoomTwo)
  DINKY_PROPERTY(RoomTwoB)
  DINKY_PROPERTY(RoomThree)
  DINKY_PROPERTY(RoomFour)
  DINKY_PROPERTY(LargeRoom)
  DINKY_PROPERTY(LongRoom)
  DINKY_PROPERTY(DoorFrame)
  DINKY_PROPERTY(DoorWood)
  DINKY_PROPERTY(DoorGate)
  DINKY_PROPERTY(DoorStone)
  DINKY_PROPERTY(Entrance)
  DINKY_PROPERTY(Exit)
  DINKY_PROPERTY(BossRoom)
#undef DINKY_PROPERTY

  engine::Ref<engine::GameObject> m_prefab_Player;
  engine::Ref<engine::GameObject> m_prefab_TileI;
  engine::Ref<engine::GameObject> m_prefab_TileL;
  engine::Ref<engine::GameObject> m_prefab_TileT;
  engine::Ref<engine::GameObject> m_prefab_TileX;
  engine::Ref<engine::GameObject> m_prefab_TileE;
  engine::Ref<engine::GameObject> m_prefab_RoomOne;
  engine::Ref<engine::GameObject> m_prefab_RoomTwo;
  engine::Ref<engine::GameObject> m_prefab_RoomTwoB;
  engine::Ref<engine::GameObject> m_prefab_RoomThree;
  engine::Ref<engine::GameObject> m_prefab_RoomFour;
  engine::Ref<engine::GameObject> m_prefab_LargeRoom;
  engine::Ref<engine::GameObject> m_prefab_LongRoom;
  engine::Ref<engine::GameObject> m_prefab_DoorFrame;
  engine::Ref<engine::GameObject> m_prefab_DoorWood;
  engine::Ref<engine::GameObject> m_prefab_DoorGate;
  engine::Ref<engine::GameObject> m_prefab_DoorStone;
  engine::Ref<engine::GameObject> m_prefab_Entrance;
  engine::Ref<engine::GameObject> m_prefab_Exit;
  engine::Ref<engine::GameObject> m_prefab_BossRoom;

 private:
  // The marks of one build.
  struct Marks {
    bool entrance = false;
    bool exit = false;
    bool room = false;
  };

  // A try is judged from the map before anything is placed, and only a valid
  // one is placed: the judging walks the same cells, draws what placing
  // draws and logs what placing logs. It stands in for a placing pass only
  // while that is sure: every template set, the level at the world's origin,
  // and the last placing pass proven to draw nothing beyond the doors' draws
  // (a template whose hooks draw would shift every later draw).
  bool CanJudge() const;
  bool PlaceDungeon();
  // The cells and then the big rooms, placing or judging.
  void Walk(const coDungeonGenerator& dG, coDungeonDecorator* decorator, Marks& marks,
            bool judging);
  // Whether the copies' hooks drew nothing in the placing pass begun at `start`.
  bool DrewOnlyDoors(const engine::Random::State& start) const;

  engine::GameObject* TemplateOf(coDungeonDecorator::enCellType type) const;
  coDungeonDecorator::enCellType DecoratorType(const engine::GameObject* chosen) const;
  bool HasDoorAt(const engine::Vector3& pos) const;
  // Copies `original`, activates the copy when asked and attaches it here,
  // keeping its world pose.
  engine::GameObject* Place(const engine::GameObject& original, const engine::Vector3& position,
                            const engine::Quaternion& rotation, bool activate);
  void TagDoor(engine::GameObject& piece);
  void WalkCells(const coDungeonGenerator& dG, coDungeonDecorator* decorator, Marks& marks);
  void PlaceBigRooms(const coDungeonGenerator& dG, coDungeonDecorator* decorator, Marks& marks);

  bool judging_ = false;  // walking the map without placing
  bool judged_ = false;   // this placing pass follows a judging that logged its warnings
  bool piecesDrawNothing_ = false;
  int32_t doorDraws_ = 0;                     // draws of the current pass
  std::vector<engine::Vector3> judgedDoors_;  // where the judging "placed" doors
};

inline std::span<const base::EnumMember> EnumMembers(coDungeonImplementorDinky::enCellState) {
  static constexpr std::array<base::EnumMember, 13> kNames{{{0, "None"},
                                                            {1, "NorthEmpty"},
                                                            {2, "NorthWall"},
                                                            {4, "NorthDoor"},
                                                            {8, "SouthEmpty"},
                                                            {16, "SouthWall"},
                                                            {32, "SouthDoor"},
                                                            {64, "EastEmpty"},
                                                            {128, "EastWall"},
                                                            {256, "EastDoor"},
                                                            {512, "WestEmpty"},
                                                            {1024, "WestWall"},
                                                            {2048, "WestDoor"}}};
  return kNames;
}

/*
 * Turns the generated cell map into placed level pieces, and can first rehearse the work without
 * creating any. ImplementDungeon runs Walk in judging mode, which takes the same decisions and
 * door draws but only notes where doors would stand; if the try has an entrance, an exit and a
 * room, it rewinds the random source and calls PlaceDungeon. Both passes run WalkCells for single
 * cells and then PlaceBigRooms, and PlaceDungeon adds the boss room. The two passes must draw in
 * the same order, so a change to a branch on judging_ has to keep the draws equal.
 */
#include "game/dungeon/level/coDungeonImplementorDinky.h"

#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"

ENGINE_REGISTER_COMPONENT(coDungeonImplementorDinky);

namespace {

using CellType = coDungeonDecorator::enCellType;
using Dir = coDungeonImplementorDinky::enCellDirection;
using Side = csDungeonCell::SideType;

engine::Quaternion Yaw(float degrees) {
  return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

// Map y becomes world z, with height 0. With a kCellSize of 10, cell (3, 2) stands at (30, 0, 20).
engine::Vector3 CellPosition(float x, float y) {
  return {x * coDungeonImplementorDinky::kCellSize, 0.0f, y * coDungeonImplementorDinky::kCellSize};
}

// The comparison is exact, without tolerance, so both positions have to come from arithmetic that
// gives equal floats.
bool SamePosition(const engine::Vector3& a, const engine::Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The dead end's way out: where the corridor test starts, the direction of
// that first step, the dead-end (and entrance) yaw and the exit room's yaw.
struct DeadEnd {
  engine::Vector2 firstStep;
  // The code of the last step: -1 south, 1 north, -2 east, 2 west. Opposite directions differ only
  // in sign, which lets CheckDirToCheck refuse the step straight back.
  int32_t lastDir;
  float yaw;
  float exitYaw;
};

// Expects exactly one open side, so west is what remains when the other three are closed. The exit
// yaw is the dead-end yaw turned by half a circle: an opening to the east gives 90 and 270.
DeadEnd DeadEndOf(bool north, bool south, bool east, bool /*west*/) {
  if (south) return {{0, 1}, -1, 0.0f, 180.0f};
  if (east) return {{1, 0}, -2, 90.0f, 270.0f};
  if (north) return {{0, -1}, 1, 180.0f, 0.0f};
  return {{-1, 0}, 2, 270.0f, 90.0f};
}

const char* const kDoorTagWarning =
    "DOOR Tag not defined.  This may cause doors to be placed incorrectly.  Please add a tag to "
    "your project called DOOR.";

}  // namespace

void coDungeonImplementorDinky::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_prefab_Player", &coDungeonImplementorDinky::m_prefab_Player);
  fields.Add("m_prefab_TileI", &coDungeonImplementorDinky::m_prefab_TileI);
  fields.Add("m_prefab_TileL", &coDungeonImplementorDinky::m_prefab_TileL);
  fields.Add("m_prefab_TileT", &coDungeonImplementorDinky::m_prefab_TileT);
  fields.Add("m_prefab_TileX", &coDungeonImplementorDinky::m_prefab_TileX);
  fields.Add("m_prefab_TileE", &coDungeonImplementorDinky::m_prefab_TileE);
  fields.Add("m_prefab_RoomOne", &coDungeonImplementorDinky::m_prefab_RoomOne);
  fields.Add("m_prefab_RoomTwo", &coDungeonImplementorDinky::m_prefab_RoomTwo);
  fields.Add("m_prefab_RoomTwoB", &coDungeonImplementorDinky::m_prefab_RoomTwoB);
  fields.Add("m_prefab_RoomThree", &coDungeonImplementorDinky::m_prefab_RoomThree);
  fields.Add("m_prefab_RoomFour", &coDungeonImplementorDinky::m_prefab_RoomFour);
  fields.Add("m_prefab_LargeRoom", &coDungeonImplementorDinky::m_prefab_LargeRoom);
  fields.Add("m_prefab_LongRoom", &coDungeonImplementorDinky::m_prefab_LongRoom);
  fields.Add("m_prefab_DoorFrame", &coDungeonImplementorDinky::m_prefab_DoorFrame);
  fields.Add("m_prefab_DoorWood", &coDungeonImplementorDinky::m_prefab_DoorWood);
  fields.Add("m_prefab_DoorGate", &coDungeonImplementorDinky::m_prefab_DoorGate);
  fields.Add("m_prefab_DoorStone", &coDungeonImplementorDinky::m_prefab_DoorStone);
  fields.Add("m_prefab_Entrance", &coDungeonImplementorDinky::m_prefab_Entrance);
  fields.Add("m_prefab_Exit", &coDungeonImplementorDinky::m_prefab_Exit);
  fields.Add("m_prefab_BossRoom", &coDungeonImplementorDinky::m_prefab_BossRoom);
}

// Packs the open sides into a number (north 1, south 2, east 4, west 8) and looks up the piece.
// West and south open give 10: TileL at yaw 90, or RoomTwoB at yaw 0 with doors west, then south.
// The order of the doors is the order of the CreateDoor calls and so of their random draws;
// changing it changes which door a seed gives. Three-way rooms have a false last member, so such a
// room alone does not count as the level's room. No open side gives the default rule.
coDungeonImplementorDinky::PieceRule coDungeonImplementorDinky::Rule(bool n, bool s, bool e,
                                                                     bool w) {
  const int open = (n ? 1 : 0) | (s ? 2 : 0) | (e ? 4 : 0) | (w ? 8 : 0);
  switch (open) {
    case 2:
      return {CellType::TileE, 0, CellType::RoomOne, 0, {Dir::South}, true};
    case 4:
      return {CellType::TileE, 90, CellType::RoomOne, 90, {Dir::East}, true};
    case 1:
      return {CellType::TileE, 180, CellType::RoomOne, 180, {Dir::North}, true};
    case 8:
      return {CellType::TileE, 270, CellType::RoomOne, 270, {Dir::West}, true};
    case 1 | 2:
      return {CellType::TileI, 0, CellType::RoomTwo, 0, {Dir::North, Dir::South}, true};
    case 4 | 8:
      return {CellType::TileI, 90, CellType::RoomTwo, 90, {Dir::East, Dir::West}, true};
    case 1 | 8:
      return {CellType::TileL, 0, CellType::RoomTwoB, 270, {Dir::North, Dir::West}, true};
    case 2 | 8:
      return {CellType::TileL, 90, CellType::RoomTwoB, 0, {Dir::West, Dir::South}, true};
    case 2 | 4:
      return {CellType::TileL, 180, CellType::RoomTwoB, 90, {Dir::South, Dir::East}, true};
    case 1 | 4:
      return {CellType::TileL, 270, CellType::RoomTwoB, 180, {Dir::North, Dir::East}, true};
    case 1 | 2 | 8:
      return {
          CellType::TileT, 0, CellType::RoomThree, 270, {Dir::North, Dir::South, Dir::West}, false};
    case 2 | 4 | 8:
      return {
          CellType::TileT, 90, CellType::RoomThree, 0, {Dir::South, Dir::East, Dir::West}, false};
    case 1 | 2 | 4:
      return {CellType::TileT,
              180,
              CellType::RoomThree,
              90,
              {Dir::North, Dir::South, Dir::East},
              false};
    case 1 | 4 | 8:
      return {CellType::TileT,
              270,
              CellType::RoomThree,
              180,
              {Dir::North, Dir::East, Dir::West},
              false};
    case 1 | 2 | 4 | 8:
      return {CellType::TileX,
              0,
              CellType::RoomFour,
              0,
              {Dir::North, Dir::South, Dir::East, Dir::West},
              true};
    default:
      return {};
  }
}

// Each side takes three bits, for open, wall and door: north 1, 2, 4; south 8, 16, 32; east 64,
// 128, 256; west 512, 1024, 2048. A north door with three walls gives 4 + 16 + 128 + 1024 = 1172.
int32_t coDungeonImplementorDinky::CellState(const csDungeonCell& cell) {
  auto flag = [](Side side, int32_t empty) {
    return side == Side::Wall ? empty * 2 : side == Side::Door ? empty * 4 : empty;
  };
  return flag(cell.northSide, 1) | flag(cell.southSide, 8) | flag(cell.eastSide, 64) |
         flag(cell.westSide, 512);
}

std::string coDungeonImplementorDinky::StateNames(int32_t state) {
  std::string names;
  for (const base::EnumMember& member : EnumMembers(enCellState{})) {
    // The zero member has no bit to find and is skipped; the others are listed in the order
    // EnumMembers gives them, not by side.
    if (member.value == 0 || (state & member.value) == 0) continue;
    if (!names.empty()) names += ", ";
    names += member.name;
  }
  return names;
}

// Draws the cell in three lines, with south on top, west and east in the middle and north at the
// bottom. State 1172 gives "-W-", "W-W" and "-D-".
std::string coDungeonImplementorDinky::BuildTileTextIcon(int32_t s) {
  std::string text;
  if (s & 16) text += "-W-";
  if (s & 32) text += "-D-";
  if (s & 8) text += "-O-";
  text += "\r\n";
  if (s & 1024) text += "W-";
  if (s & 2048) text += "D-";
  if (s & 512) text += "O-";
  if (s & 128) text += "W";
  if (s & 256) text += "D";
  if (s & 64) text += "O";
  text += "\r\n";
  if (s & 2) text += "-W-";
  if (s & 4) text += "-D-";
  if (s & 1) text += "-O-";
  return text;
}

// Takes a world position, not a cell, and matches it against the corner cell of each room of
// exactly 1 by 1. Since CellPosition yields height 0, a raised or lowered position never matches.
bool coDungeonImplementorDinky::IsSmallRoom(const coDungeonGenerator& dG,
                                            const engine::Vector3& pos) const {
  for (const csDungeonRoom& room : dG.Dungeon()->Rooms()) {
    const engine::Rect& b = room.Bounds();
    if (SamePosition(CellPosition(b.x, b.y), pos) && b.width == 1.0f && b.height == 1.0f) {
      return true;
    }
  }
  return false;
}

// Unlike IsSmallRoom, this takes cell coordinates. A room counts as big as soon as one side
// differs from 1.
bool coDungeonImplementorDinky::IsBigRoom(const coDungeonGenerator& dG,
                                          const engine::Vector2& pos) const {
  for (const csDungeonRoom& room : dG.Dungeon()->Rooms()) {
    const engine::Rect& b = room.Bounds();
    if (!(b.width == 1.0f && b.height == 1.0f) && b.Contains(pos)) return true;
  }
  return false;
}

// Follows the corridor from start for at most checkRange cells. Fewer than two walls mean a
// branch, which accepts the place; three mean another dead end, which rejects it; with two the
// walk goes on. A corridor that lasts the whole range is accepted too. lastDir is a copy, so the
// caller's value stays as it was.
bool coDungeonImplementorDinky::CheckExitPlacement(const coDungeonGenerator& DG,
                                                   engine::Vector2 start, int32_t lastDir,
                                                   int32_t checkRange) const {
  engine::Vector2 location = start;
  for (int32_t i = 0; i < checkRange; ++i) {
    const csDungeonCell& cell = (*DG.Dungeon())[location];
    const int32_t walls = cell.WallCount();
    if (walls < 2) return true;
    if (walls == 3) return false;
    const engine::Vector2 step = CheckDirToCheck(cell, lastDir);
    location = {location.x + step.x, location.y + step.y};
  }
  return true;
}

// Tries south, east, north and west in that order, leaving out the side the walk came from, and
// records the step taken in _lastDir. After a step south (-1) into a cell open to north and east,
// south is a wall, so it returns (1, 0) and sets -2. Without the check on _lastDir the walk could
// turn back on itself.
engine::Vector2 coDungeonImplementorDinky::CheckDirToCheck(const csDungeonCell& cellCheck,
                                                           int32_t& _lastDir) {
  if (cellCheck.southSide != Side::Wall && _lastDir != 1) {
    _lastDir = -1;
    return {0, 1};
  }
  if (cellCheck.eastSide != Side::Wall && _lastDir != 2) {
    _lastDir = -2;
    return {1, 0};
  }
  if (cellCheck.northSide != Side::Wall && _lastDir != -1) {
    _lastDir = 1;
    return {0, -1};
  }
  if (cellCheck.westSide != Side::Wall && _lastDir != -2) {
    _lastDir = 2;
    return {-1, 0};
  }
  return {0, 0};
}

// Doors noted while judging have no objects, so they are looked up in judgedDoors_ first. The
// level's direct children are searched in both modes, by tag and exact world position.
bool coDungeonImplementorDinky::HasDoorAt(const engine::Vector3& pos) const {
  if (judging_) {
    for (const engine::Vector3& door : judgedDoors_) {
      if (SamePosition(door, pos)) return true;
    }
  }
  for (const auto& child : gameObject()->children()) {
    if (child->CompareTag("DOOR") && SamePosition(child->transform()->position(), pos)) {
      return true;
    }
  }
  return false;
}

// Returns null while judging, so callers must test the result before using it. A template that
// already carries the DOOR tag is noted then, because its copy would be found by HasDoorAt. With
// activate false the copy keeps the active state it was created with.
engine::GameObject* coDungeonImplementorDinky::Place(const engine::GameObject& original,
                                                     const engine::Vector3& position,
                                                     const engine::Quaternion& rotation,
                                                     bool activate) {
  if (judging_) {
    if (original.CompareTag("DOOR")) judgedDoors_.push_back(position);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original, position, rotation);
  if (activate) copy->SetActive(true);
  copy->transform()->SetParent(transform(), true);
  return copy;
}

// HasDoorAt recognises placed doors by this tag alone, so the tag is read back and a warning
// logged when it did not take.
void coDungeonImplementorDinky::TagDoor(engine::GameObject& piece) {
  piece.set_tag("DOOR");
  if (!piece.CompareTag("DOOR")) engine::Debug::LogWarning(kDoorTagWarning, &piece);
}

void coDungeonImplementorDinky::CreateDoor(const coDungeonGenerator& dG, const engine::Vector3& pos,
                                           enCellDirection dir) {
  if (HasDoorAt(pos)) return;
  const engine::Vector2 cell(pos.x / kCellSize, pos.z / kCellSize);
  engine::Vector3 offset = engine::Vector3::zero();
  float yaw = 0.0f;
  switch (dir) {
    case enCellDirection::North:
      offset = {0.0f, 0.0f, -4.35f};
      yaw = 180.0f;
      // A door between two rooms belongs to both cells. The north and east cases leave it to the
      // neighbouring room, which reaches it from its south or west side. The literal 10 is one
      // cell, so it has to agree with kCellSize. Returning here also spends no random draw.
      if (IsSmallRoom(dG, pos + engine::Vector3(0.0f, 0.0f, -10.0f)) ||
          IsBigRoom(dG, {cell.x, cell.y - 1.0f})) {
        return;
      }
      break;
    case enCellDirection::South:
      offset = {0.0f, 0.0f, 4.35f};
      yaw = 0.0f;
      break;
    case enCellDirection::East:
      offset = {4.35f, 0.0f, 0.0f};
      yaw = 90.0f;
      if (IsSmallRoom(dG, pos + engine::Vector3(10.0f, 0.0f, 0.0f)) ||
          IsBigRoom(dG, {cell.x + 1.0f, cell.y})) {
        return;
      }
      break;
    case enCellDirection::West:
      offset = {-4.35f, 0.0f, 0.0f};
      yaw = 270.0f;
      break;
  }
  // One draw is taken for each door that gets this far, and doorDraws_ must count each of them,
  // since DrewOnlyDoors replays that number. A value above 0.5 picks wood; 0.5 itself picks the
  // gate.
  const float r = engine::Random::Range(0.0f, 1.0f);
  ++doorDraws_;
  const engine::Ref<engine::GameObject>& chosen = r > 0.5f ? m_prefab_DoorWood : m_prefab_DoorGate;
  engine::GameObject* door =
      Place(*engine::Require(chosen.get(), r > 0.5f ? "DoorWood" : "DoorGate"), pos + offset,
            Yaw(yaw), true);
  if (door != nullptr) {
    TagDoor(*door);
  } else {
    // Null means judging. The position is noted even if the template has no DOOR tag, because a
    // real copy would have been given one above. A second entry from Place changes nothing, as the
    // list is only searched.
    judgedDoors_.push_back(pos + offset);
  }
}

// Closes a walled side of a big room with a stone piece. It takes no random draw, so stones do not
// count in doorDraws_.
void coDungeonImplementorDinky::BlockExit(const engine::Vector3& pos, enCellDirection dir) {
  if (HasDoorAt(pos)) return;
  engine::Vector3 offset = engine::Vector3::zero();
  engine::Vector3 angles = engine::Vector3::zero();
  switch (dir) {
    case enCellDirection::North:
      offset = {0.0f, 0.0f, -4.5f};
      angles = {-90.0f, 180.0f, 0.0f};
      break;
    case enCellDirection::South:
      offset = {0.0f, 0.0f, 4.5f};
      angles = {-90.0f, 0.0f, 0.0f};
      break;
    case enCellDirection::East:
      offset = {4.5f, 0.0f, 0.0f};
      angles = {-90.0f, 90.0f, 0.0f};
      break;
    case enCellDirection::West:
      offset = {-4.5f, 0.0f, 0.0f};
      angles = {-90.0f, 270.0f, 0.0f};
      break;
  }
  // The lift of 1.95 and the shift of 0.05 along z apply to all four directions: for a cell at the
  // origin, south comes to (0, 1.95, 4.55) and north to (0, 1.95, -4.45). The judged position
  // below must repeat the same sum.
  engine::GameObject* stone = Place(*engine::Require(m_prefab_DoorStone.get(), "DoorStone"),
                                    pos + offset + engine::Vector3(0.0f, 1.95f, 0.05f),
                                    engine::Quaternion::Euler(angles), false);
  if (stone != nullptr) {
    TagDoor(*stone);
  } else {
    judgedDoors_.push_back(pos + offset + engine::Vector3(0.0f, 1.95f, 0.05f));
  }
}

// Covers the ten single-cell kinds. RoomLarge and RoomLong give null, because PlaceBigRooms picks
// those templates itself.
engine::GameObject* coDungeonImplementorDinky::TemplateOf(CellType type) const {
  switch (type) {
    case CellType::TileI:
      return m_prefab_TileI.get();
    case CellType::TileL:
      return m_prefab_TileL.get();
    case CellType::TileT:
      return m_prefab_TileT.get();
    case CellType::TileX:
      return m_prefab_TileX.get();
    case CellType::TileE:
      return m_prefab_TileE.get();
    case CellType::RoomOne:
      return m_prefab_RoomOne.get();
    case CellType::RoomTwo:
      return m_prefab_RoomTwo.get();
    case CellType::RoomTwoB:
      return m_prefab_RoomTwoB.get();
    case CellType::RoomThree:
      return m_prefab_RoomThree.get();
    case CellType::RoomFour:
      return m_prefab_RoomFour.get();
    default:
      return nullptr;
  }
}

// Compares template pointers, not names. The entrance and exit templates give None unless one of
// them is also set in a field listed here.
CellType coDungeonImplementorDinky::DecoratorType(const engine::GameObject* chosen) const {
  // The last template in this order that is the chosen one names the type, so
  // one template set in several fields gets the type of the last of them.
  static constexpr CellType kOrder[] = {CellType::TileE,   CellType::TileX,    CellType::TileI,
                                        CellType::TileT,   CellType::TileL,    CellType::RoomOne,
                                        CellType::RoomTwo, CellType::RoomTwoB, CellType::RoomThree,
                                        CellType::RoomFour};
  CellType type = CellType::None;
  for (CellType candidate : kOrder) {
    if (TemplateOf(candidate) == chosen) type = candidate;
  }
  return type;
}

// The order of CellLocations decides the result: it fixes the order of the door draws and which
// dead end is tried first as entrance and which later one as exit. Both passes share this path
// until a piece has been chosen.
void coDungeonImplementorDinky::WalkCells(const coDungeonGenerator& dG,
                                          coDungeonDecorator* decorator, Marks& marks) {
  const csDungeon& map = *dG.Dungeon();
  for (const engine::Vector2 location : map.CellLocations()) {
    engine::Vector3 position = CellPosition(location.x, location.y);
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::GameObject* chosen = nullptr;
    const csDungeonCell& cell = map[location];
    const int32_t state = CellState(cell);
    const bool bigRoom = IsBigRoom(dG, location);

    // Cells of a big room get no piece of their own; PlaceBigRooms covers them with a single one.
    if (!bigRoom) {
      const bool n = cell.northSide != Side::Wall;
      const bool s = cell.southSide != Side::Wall;
      const bool e = cell.eastSide != Side::Wall;
      const bool w = cell.westSide != Side::Wall;
      const PieceRule rule = Rule(n, s, e, w);
      // True when each open side is a door; walls do not matter. A 1 by 1 room with even one side
      // open without a door is built as a corridor piece instead.
      const bool allDoors =
          (!n || cell.northSide == Side::Door) && (!s || cell.southSide == Side::Door) &&
          (!e || cell.eastSide == Side::Door) && (!w || cell.westSide == Side::Door);
      if (rule.corridor != CellType::None) {
        if (allDoors && IsSmallRoom(dG, position)) {
          chosen = TemplateOf(rule.room);
          rotation = Yaw(rule.roomYaw);
          for (enCellDirection door : rule.doors) CreateDoor(dG, position, door);
          if (rule.roomMark) marks.room = true;
        } else if (rule.corridor == CellType::TileE) {
          // The test starts one cell outside, because the dead end itself has three walls and
          // would be rejected at once. A dead end that fails the test keeps the plain TileE piece,
          // and the exit is only looked for once the entrance is set.
          const DeadEnd end = DeadEndOf(n, s, e, w);
          const engine::Vector2 first(location.x + end.firstStep.x, location.y + end.firstStep.y);
          chosen = m_prefab_TileE.get();
          rotation = Yaw(end.yaw);
          if (!marks.entrance) {
            if (CheckExitPlacement(dG, first, end.lastDir, kExitCheckRange)) {
              chosen = m_prefab_Entrance.get();
              if (!judging_) {
                // The player object is moved, not copied, to 4 units above the entrance. This is
                // left to the placing pass, so a try rejected by judging does not move it.
                engine::GameObject& hero = *engine::Require(m_prefab_Player.get(), "Player");
                hero.transform()->set_position(position + engine::Vector3(0.0f, 4.0f, 0.0f));
                hero.transform()->set_rotation(rotation);
              }
              marks.entrance = true;
            }
          } else if (!marks.exit) {
            if (CheckExitPlacement(dG, first, end.lastDir, kExitCheckRange)) {
              if (!judging_) {
                // The flag is taken down again where the copy is made below, which then stores
                // that copy as the manager's exitRoom.
                engine::Require(DungeonManager::instance.get(), "DungeonManager.instance")
                    ->setExitRoom = true;
              }
              chosen = m_prefab_Exit.get();
              rotation = Yaw(end.exitYaw);
              position.y = -2.8f;
              marks.exit = true;
            }
          }
        } else {
          chosen = TemplateOf(rule.corridor);
          rotation = Yaw(rule.corridorYaw);
        }
      }
    }

    // No copy is made while judging, but a piece whose template is tagged DOOR would be found by
    // HasDoorAt once placed, so its position is noted.
    if (chosen != nullptr && judging_) {
      if (chosen->CompareTag("DOOR")) judgedDoors_.push_back(position);
      continue;
    }
    if (chosen != nullptr) {
      engine::GameObject* copy = engine::Instantiate(*chosen, position, rotation);
      copy->SetActive(true);
      DungeonManager* manager =
          engine::Require(DungeonManager::instance.get(), "DungeonManager.instance");
      if (manager->setExitRoom) {
        manager->setExitRoom = false;
        manager->exitRoom = copy;
      }
      copy->transform()->SetParent(transform(), true);
      if (decorator != nullptr)
        decorator->Cells.emplace_back(DecoratorType(chosen), position, rotation);
      continue;
    }
    // Closed cells and big rooms are meant to have no piece here. judged_ is set when the judging
    // pass has already logged these warnings, so placing the same map does not repeat them.
    if (state == kClosedCell || bigRoom || judged_) continue;
    engine::Debug::LogWarning(
        "Tile not handled: " + std::to_string(state) + " - " + StateNames(state), gameObject());
    engine::Debug::LogWarning(BuildTileTextIcon(state), gameObject());
  }
}

// Places rooms larger than one cell as one piece each, then closes or opens their sides cell by
// cell. It runs after WalkCells, so its door draws follow those of the small rooms.
void coDungeonImplementorDinky::PlaceBigRooms(const coDungeonGenerator& dG,
                                              coDungeonDecorator* decorator, Marks& marks) {
  const csDungeon& map = *dG.Dungeon();
  for (const csDungeonRoom& room : map.Rooms()) {
    const engine::Rect& b = room.Bounds();
    if (!(b.width > 1.0f || b.height > 1.0f)) continue;
    // Cell positions are cell centres, so half a cell is taken off to reach the middle of the
    // room. With a kCellSize of 10, a 2 by 2 room at (3, 4) gives (3 + 1) * 10 - 5 = 35 and (4 +
    // 1) * 10 - 5 = 45, midway between its cells.
    const engine::Vector3 position((b.x + b.width / 2.0f) * kCellSize - 5.0f, 0.0f,
                                   (b.y + b.height / 2.0f) * kCellSize - 5.0f);
    engine::GameObject* chosen = nullptr;
    float yaw = 0.0f;
    if (b.width == 2.0f && b.height == 2.0f) {
      chosen = m_prefab_LargeRoom.get();
    } else if (b.width == 1.0f && b.height == 2.0f) {
      chosen = m_prefab_LongRoom.get();
    } else if (b.width == 2.0f && b.height == 1.0f) {
      chosen = m_prefab_LongRoom.get();
      yaw = 90.0f;
    }
    // Sizes other than 2 by 2, 1 by 2 and 2 by 1, or an unset template, leave the room without
    // piece, doors, stones or mark.
    if (chosen == nullptr) continue;
    Place(*chosen, position, Yaw(yaw), true);
    for (const engine::Vector2 local : room.CellLocations()) {
      const engine::Vector2 at(b.x + local.x, b.y + local.y);
      const csDungeonCell& cell = map[at];
      const engine::Vector3 cellPosition = CellPosition(at.x, at.y);
      const std::array<std::pair<Side, enCellDirection>, 4> sides{
          {{cell.northSide, enCellDirection::North},
           {cell.southSide, enCellDirection::South},
           {cell.eastSide, enCellDirection::East},
           {cell.westSide, enCellDirection::West}}};
      // Only doors and walls are acted on: a side that is neither, as between two joined cells of
      // the room, gets nothing. In each cell the doors come before the stones.
      for (const auto& [side, dir] : sides) {
        if (side == Side::Door) CreateDoor(dG, cellPosition, dir);
      }
      for (const auto& [side, dir] : sides) {
        if (side == Side::Wall) BlockExit(cellPosition, dir);
      }
    }
    marks.room = true;
    if (decorator != nullptr) {
      // If both fields hold the same template, the later test wins and the type is RoomLong.
      CellType type = CellType::None;
      if (chosen == m_prefab_LargeRoom.get()) type = CellType::RoomLarge;
      if (chosen == m_prefab_LongRoom.get()) type = CellType::RoomLong;
      decorator->Cells.emplace_back(type, position, Yaw(yaw));
    }
  }
}

// Tells whether a rehearsal would match a real placement. The templates must be set, including the
// boss room: the verdict in ImplementDungeon does not look at it, so its presence has to be
// certain beforehand. piecesDrawNothing_ comes from PlaceDungeon; if creating pieces also drew
// numbers, the draws of the two passes would drift apart.
bool coDungeonImplementorDinky::CanJudge() const {
  const engine::Ref<engine::GameObject>* const used[] = {
      &m_prefab_Player,   &m_prefab_TileI,     &m_prefab_TileL,    &m_prefab_TileT,
      &m_prefab_TileX,    &m_prefab_TileE,     &m_prefab_RoomOne,  &m_prefab_RoomTwo,
      &m_prefab_RoomTwoB, &m_prefab_RoomThree, &m_prefab_RoomFour, &m_prefab_LargeRoom,
      &m_prefab_LongRoom, &m_prefab_DoorWood,  &m_prefab_DoorGate, &m_prefab_DoorStone,
      &m_prefab_Entrance, &m_prefab_Exit,      &m_prefab_BossRoom};
  for (const auto* field : used) {
    if (!*field) return false;
  }
  // Doors are found by their world positions, which equal the judged ones
  // only when the level's own pose adds nothing.
  const engine::Transform& self = *transform();
  const engine::Quaternion turn = self.localRotation();
  return piecesDrawNothing_ && DungeonManager::instance && self.parent() == nullptr &&
         SamePosition(self.localPosition(), engine::Vector3::zero()) &&
         SamePosition(self.localScale(), engine::Vector3::one()) && turn.x == 0.0f &&
         turn.y == 0.0f && turn.z == 0.0f && turn.w == 1.0f;
}

// Replays doorDraws_ draws from start and compares the resulting state with the present one. After
// 7 doors, seven draws must land on the same state; a further draw made by a created piece shows
// up as a difference. The present state is put back, so the check itself leaves no trace.
bool coDungeonImplementorDinky::DrewOnlyDoors(const engine::Random::State& start) const {
  const engine::Random::State end = engine::Random::state();
  engine::Random::set_state(start);
  for (int32_t i = 0; i < doorDraws_; ++i) engine::Random::Range(0.0f, 1.0f);
  const bool same = engine::Random::state() == end;
  engine::Random::set_state(end);
  return same;
}

// Runs both steps in one mode. judged_ outlives a judging walk and is cleared after a placing one,
// so it holds for a single placement.
void coDungeonImplementorDinky::Walk(const coDungeonGenerator& dG, coDungeonDecorator* decorator,
                                     Marks& marks, bool judging) {
  judging_ = judging;
  try {
    WalkCells(dG, decorator, marks);
    PlaceBigRooms(dG, decorator, marks);
  } catch (...) {
    // Without this reset an exception would leave the component in judging mode, and later calls
    // to Place would create nothing.
    judging_ = judged_ = false;
    throw;
  }
  judging_ = false;
  if (!judging) judged_ = false;
}

// Judges first only if that is asked for and possible; otherwise the level is placed directly and
// its marks are known only afterwards.
bool coDungeonImplementorDinky::ImplementDungeon() {
  auto* dG = GetComponent<coDungeonGenerator>();
  if (!onlyValidLevels || dG == nullptr || dG->Dungeon() == nullptr || !CanJudge()) {
    return PlaceDungeon();
  }
  const engine::Random::State start = engine::Random::state();
  Marks judged;
  // Doors noted for an earlier try must not count as doors of this map.
  judgedDoors_.clear();
  Walk(*dG, nullptr, judged, true);
  if (!(judged.entrance && judged.exit && judged.room)) {
    // Placing this try would leave no level either; the decorator forgets the last one as
    // placing would, and the draws stand where placing would have left them.
    if (auto* decorator = GetComponent<coDungeonDecorator>()) decorator->Cells.clear();
    return false;
  }
  // Rewinding makes placement draw the same numbers as the judgement did, so the doors are chosen
  // as they were judged.
  engine::Random::set_state(start);
  judged_ = true;
  return PlaceDungeon();
}

bool coDungeonImplementorDinky::PlaceDungeon() {
  auto* dG = GetComponent<coDungeonGenerator>();
  auto* decorator = GetComponent<coDungeonDecorator>();
  if (decorator != nullptr) decorator->Cells.clear();
  if (dG == nullptr || dG->Dungeon() == nullptr) {
    judged_ = false;
    return false;
  }

  const engine::Random::State start = engine::Random::state();
  // The judging pass has raised this counter as well, so it starts afresh together with the saved
  // state; DrewOnlyDoors needs both to begin at the same point.
  doorDraws_ = 0;
  Marks marks;
  Walk(*dG, decorator, marks, false);

  bool bossPlaced = false;
  // The boss room stands 40 units below the level. judging_ is false by now, so Place returns a
  // real copy for the manager.
  if (engine::GameObject* bossTemplate = m_prefab_BossRoom.get()) {
    engine::GameObject* boss =
        Place(*bossTemplate, {0.0f, -40.0f, 0.0f}, engine::Quaternion::identity(), true);
    engine::Require(DungeonManager::instance.get(), "DungeonManager.instance")->bossRoom = boss;
    bossPlaced = true;
  }
  // Taken after the boss room, so that draws made while creating it are noticed too. The finding
  // decides whether the next call may judge first.
  piecesDrawNothing_ = DrewOnlyDoors(start);
  // A false result removes nothing: the pieces placed so far remain children of this object.
  return marks.entrance && marks.exit && marks.room && bossPlaced;
}

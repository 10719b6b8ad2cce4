/*
 * Checks where the builder puts things on small hand-drawn maps: shared doors, large rooms, stone
 * blocks, the entrance, the exit room and the boss room. Each map is drawn with the fixture's
 * helpers and then passed through ImplementDungeon(), whose return value tells whether the level
 * is complete. Results are read from the dungeon's children, the decorator's Cells and
 * DungeonManager. Cell (x, y) has its centre at (10x, 10y) on the ground plane, which explains the
 * expected coordinates.
 */
#include <string>
#include <vector>

#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/dungeon/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class PlacementTest : public LevelTest {
 protected:
  // A corridor along row `y` from x0 to x1, both ends dead ends.
  static void Row(csDungeon& map, int x0, int x1, int y) {
    // Opens the east side of x0 up to x1 - 1, so x1 is reached but not opened further. Row(map, 0,
    // 2, 2) joins three cells, and equal ends open nothing.
    for (int x = x0; x < x1; ++x)
      Open(map, static_cast<float>(x), static_cast<float>(y), Dir::East);
  }
  // The same towards south: y0 = 0 and y1 = 4 join five cells.
  static void Column(csDungeon& map, int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      Open(map, static_cast<float>(x), static_cast<float>(y), Dir::South);
  }
};

TEST_F(PlacementTest, RoomsNorthAndSouthShareOneDoorMadeFromTheSouthSide) {
  csDungeon& map = NewMap(1, 2);
  Door(map, 0, 0, Dir::South);
  AddRoom(map, 0, 0, 1, 1);
  AddRoom(map, 0, 1, 1, 1);
  engine::Random::InitState(3);
  builder->ImplementDungeon();
  // Saved right after the build, since the checks below reset the generator.
  const engine::Random::State after = engine::Random::state();

  const std::vector<Piece> doors = [&] {
    std::vector<Piece> found;
    for (const Piece& p : Pieces()) {
      if (p.tag == "DOOR") found.push_back(p);
    }
    return found;
  }();
  ASSERT_EQ(doors.size(), 1u);
  EXPECT_EQ(doors[0].x, 0.0f);
  // 4.35 south of the centre of (0, 0). Measured from the centre of (0, 1) northwards it would be
  // 10 - 4.35 = 5.65.
  EXPECT_EQ(doors[0].z, 4.35f);
  EXPECT_EQ(doors[0].yaw, 0.0f);
  // Exactly one draw for the one door.
  engine::Random::InitState(3);
  engine::Random::Range(0.0f, 1.0f);
  // Equal states mean that the build consumed as many numbers as this single call: one door, one
  // draw, although two rooms touch it.
  EXPECT_EQ(engine::Random::state(), after);
  EXPECT_EQ(AtCell(0, 0)[0].name, "RoomOne");
  EXPECT_EQ(AtCell(0, 0)[0].yaw, 0.0f);
  EXPECT_EQ(AtCell(0, 1)[0].yaw, 180.0f);
}

TEST_F(PlacementTest, BigRoomsStandAtTheirCentreWithDoorsAndStones) {
  struct Case {
    int w, h;
    std::string name;
    float x, z, yaw;
    size_t stones;
  };
  // The position is the middle of the covered cells: columns 3 and 4 lie at 30 and 40, hence 35.
  // The last number counts the outer sides, 2 * (w + h), before the door takes one of them.
  const Case cases[] = {{2, 1, "LongRoom", 35, 40, 90, 6},
                        {1, 2, "LongRoom", 30, 45, 0, 6},
                        {2, 2, "LargeRoom", 35, 45, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    generator->DestroyDungeon();
    csDungeon& map = NewMap(6, 7);
    for (int x = 3; x < 3 + c.w; ++x) {
      for (int y = 4; y < 4 + c.h; ++y) {
        // Only sides between two cells of the room are opened; the outline stays walled and is
        // what the stones have to close.
        if (x + 1 < 3 + c.w) Open(map, static_cast<float>(x), static_cast<float>(y), Dir::East);
        if (y + 1 < 4 + c.h) Open(map, static_cast<float>(x), static_cast<float>(y), Dir::South);
      }
    }
    Door(map, 3, 4, Dir::West);
    AddRoom(map, 3, 4, c.w, c.h);
    builder->ImplementDungeon();
    const std::vector<Piece> room = PiecesNamed(c.name);
    ASSERT_EQ(room.size(), 1u);
    EXPECT_EQ(room[0], (Piece{c.name, c.x, 0, c.z, c.yaw, "Untagged"}));
    std::vector<Piece> stones = PiecesNamed("DoorStone");
    // Every walled outer side but none inside; the west door of (3, 4) has no
    // stone; the door on a room's west side is its own.
    EXPECT_EQ(stones.size(), c.stones - 1);
    // Wood or gate is left to chance, so the two kinds are counted together.
    size_t doors = PiecesNamed("DoorWood").size() + PiecesNamed("DoorGate").size();
    EXPECT_EQ(doors, 1u);
    ASSERT_EQ(decorator->Cells.size() >= 1, true);
    // The big room is expected as the last recorded cell, under its own type.
    EXPECT_EQ(decorator->Cells.back().CellType,
              c.name == "LargeRoom" ? CellType::RoomLarge : CellType::RoomLong);
    // Its cells get no piece of their own.
    EXPECT_TRUE(AtCell(3, 4).empty());
  }
}

TEST_F(PlacementTest, StoneBlockClosesAWalledNorthSideUpright) {
  // The four cells are joined inside and have no opening outwards, so the whole outline is walled.
  csDungeon& map = NewMap(2, 2);
  Open(map, 0, 0, Dir::East);
  Open(map, 0, 1, Dir::East);
  Open(map, 0, 0, Dir::South);
  Open(map, 1, 0, Dir::South);
  AddRoom(map, 0, 0, 2, 2);
  builder->ImplementDungeon();
  bool found = false;
  for (const auto& child : dungeon->children()) {
    if (Base(child->name()) != "DoorStone") continue;
    const engine::Vector3 p = child->transform()->position();
    // Picks the stone north of cell (1, 0): x is 10 and z is negative. The stone south of (1, 1)
    // has the same x but a positive z.
    if (p.x != 10.0f || p.z >= 0.0f) continue;
    found = true;
    EXPECT_FLOAT_EQ(p.y, 1.95f);
    EXPECT_FLOAT_EQ(p.z, -4.45f);
    const engine::Vector3 a = child->transform()->eulerAngles();
    // Angles come back from a rotation, hence the tolerance.
    EXPECT_NEAR(a.x, 270.0f, 1e-3);
    EXPECT_NEAR(a.y, 180.0f, 1e-3);
    // Upright: 10 wide along the edge, 4 high, 1 thick.
    const engine::Bounds b = child->GetComponentInChildren<engine::BoxCollider>()->bounds();
    // The collider's bounds are taken after rotation, so a block lying flat would show its 4 as
    // depth and not as height.
    EXPECT_NEAR(b.size().x, 10.0f, 1e-3);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-3);
    EXPECT_NEAR(b.size().z, 1.0f, 1e-3);
    EXPECT_EQ(child->tag(), "DOOR");
  }
  // The loop skips whatever does not match, so without this the test would pass with no stone at
  // all.
  EXPECT_TRUE(found);
}

TEST_F(PlacementTest, FirstPassingDeadEndIsTheEntranceAndTheNextTheExit) {
  // A T: column 0 runs from (0, 0) down to (0, 4); a branch at (0, 2) leads
  // east to (2, 2) and north to a one-cell room at (2, 0). Dead ends (0, 0),
  // open south, and (0, 4), open north, both reach the junction at (0, 2).
  csDungeon& map = NewMap(3, 5);
  // Five cells with a dead end at each end; the branch leaves from the middle one.
  Column(map, 0, 0, 4);
  Row(map, 0, 2, 2);
  AddRoom(map, 2, 0, 1, 1);
  Door(map, 2, 0, Dir::South);
  Open(map, 2, 1, Dir::South);
  EXPECT_TRUE(builder->ImplementDungeon());

  EXPECT_EQ(AtCell(0, 0)[0], (Piece{"Entrance", 0, 0, 0, 0, "Untagged"}));
  const engine::Vector3 at = hero->transform()->position();
  // The hero stands over the entrance cell, 4 units up.
  EXPECT_EQ(at, engine::Vector3(0, 4, 0));
  // (0, 4) is open north: the exit room at yaw 0, lowered.
  const std::vector<Piece> exit = PiecesNamed("exit_room");
  ASSERT_EQ(exit.size(), 1u);
  EXPECT_EQ(exit[0], (Piece{"exit_room", 0, -2.8f, 40, 0, "Untagged"}));
  ASSERT_TRUE(DungeonManager::instance->exitRoom);
  EXPECT_EQ(Base(DungeonManager::instance->exitRoom->name()), "exit_room");
  // The flag has to be down once the exit room stands, along with the reference being set.
  EXPECT_FALSE(DungeonManager::instance->setExitRoom);
  // The branch turns north at (2, 2) to the one-cell room at (2, 0).
  EXPECT_EQ(AtCell(2, 2)[0], (Piece{"TileL", 20, 0, 20, 0, "Untagged"}));
  EXPECT_EQ(AtCell(2, 0)[0], (Piece{"RoomOne", 20, 0, 0, 0, "Untagged"}));
  // Entrance and exit get no furniture.
  EXPECT_EQ(decorator->Cells[0].CellType, CellType::None);
  const std::vector<Piece> boss = PiecesNamed("boss_room");
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_EQ(boss[0], (Piece{"boss_room", 0, -40, 0, 0, "Untagged"}));
  // The boss room is placed last, so it is the last child.
  EXPECT_EQ(DungeonManager::instance->bossRoom.get(), dungeon->children().back().get());
}

TEST_F(PlacementTest, DeadEndsThatMeetAnotherDeadEndAreNoEntrance) {
  csDungeon& map = NewMap(1, 5);
  Column(map, 0, 0, 4);  // a corridor of five cells, dead ends at both ends
  AddRoom(map, 0, 0, 1, 1);
  // Both dead ends run straight into each other with no junction between them, so neither
  // qualifies and the build reports failure.
  EXPECT_FALSE(builder->ImplementDungeon());
  // Cell (0, 0) is registered as a room, but its open side is no door, so it gets the corridor
  // piece.
  EXPECT_EQ(AtCell(0, 0)[0], (Piece{"TileE", 0, 0, 0, 0, "Untagged"}));
  EXPECT_EQ(AtCell(0, 4)[0], (Piece{"TileE", 0, 0, 40, 180, "Untagged"}));
  EXPECT_TRUE(PiecesNamed("Entrance").empty());
}

TEST_F(PlacementTest, CorridorOfSevenCellsPassesTheTest) {
  csDungeon& map = NewMap(1, 9);
  Column(map, 0, 0, 8);
  // Counted from (0, 1), the far end (0, 8) is the eighth cell: a limit of 7 stops just short of
  // it, while 8 reaches it.
  EXPECT_TRUE(builder->CheckExitPlacement(*generator, {0, 1}, -1, 7));
  // Within eight cells it meets the other end.
  EXPECT_FALSE(builder->CheckExitPlacement(*generator, {0, 1}, -1, 8));
  // With a limit of 0 nothing is examined that could fail the check.
  EXPECT_TRUE(builder->CheckExitPlacement(*generator, {0, 1}, -1, 0));
}

TEST_F(PlacementTest, BuildIsCompleteOnlyWithEntranceExitRoomAndBossRoom) {
  // Starts over with an empty dungeon each time. Clearing the boss room template lasts beyond the
  // call, so cases that need it have to run first.
  auto build = [&](bool threeDoorRoom, bool bossRoom) {
    generator->DestroyDungeon();
    csDungeon& map = NewMap(3, 5);
    Column(map, 0, 0, 4);
    Row(map, 0, 2, 2);
    if (threeDoorRoom) {
      // (1, 2) becomes a three-door room: doors west, east and south.
      map.CreateSide({1, 2}, Dir::West, Side::Door);
      map.CreateSide({1, 2}, Dir::East, Side::Door);
      map.CreateSide({1, 2}, Dir::South, Side::Door);
      // This is then the only registered room. A three-door room is the one kind that carries no
      // room mark in the builder's rule, and the build counts as incomplete even though the room
      // is placed.
      AddRoom(map, 1, 2, 1, 1);
    } else {
      AddRoom(map, 2, 0, 1, 1);
      Door(map, 2, 0, Dir::South);
      Open(map, 2, 1, Dir::South);
    }
    if (!bossRoom) builder->m_prefab_BossRoom = nullptr;
    return builder->ImplementDungeon();
  };
  // Holds the template so that it can be put back at the end.
  const engine::Ref<engine::GameObject> boss = builder->m_prefab_BossRoom;
  EXPECT_TRUE(build(false, true));
  EXPECT_FALSE(build(true, true));
  EXPECT_EQ(PiecesNamed("RoomThree").size(), 1u);
  EXPECT_FALSE(build(false, false));
  EXPECT_TRUE(PiecesNamed("boss_room").empty());
  builder->m_prefab_BossRoom = boss;
}

TEST_F(PlacementTest, BaseBuilderAndMissingMapBuildNothing) {
  coDungeonImplementor base;
  EXPECT_FALSE(base.ImplementDungeon());
  // With no map there is nothing to place: the builder returns false and leaves the dungeon
  // without children.
  generator->m_dungeon.reset();
  EXPECT_FALSE(builder->ImplementDungeon());
  EXPECT_TRUE(dungeon->children().empty());
}

TEST_F(PlacementTest, WithoutDecoratorThePiecesAreTheSame) {
  auto build = [&] {
    generator->DestroyDungeon();
    csDungeon& map = NewMap(3, 5);
    Column(map, 0, 0, 4);
    Row(map, 0, 2, 2);
    AddRoom(map, 2, 0, 1, 1);
    Door(map, 2, 0, Dir::South);
    Open(map, 2, 1, Dir::South);
    // Both builds start from the same random state; otherwise the door kinds could differ for
    // reasons unrelated to the decorator.
    engine::Random::InitState(11);
    const bool ok = builder->ImplementDungeon();
    return std::make_pair(ok, Pieces());
  };
  const auto with = build();
  // From here on the fixture's decorator pointer must not be used.
  engine::Object::DestroyImmediate(decorator);
  const auto without = build();
  // Compares the return value and the full list of pieces together.
  EXPECT_EQ(with, without);
}

}  // namespace
}  // namespace leveltest

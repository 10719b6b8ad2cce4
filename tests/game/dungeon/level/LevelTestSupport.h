/*
 * Shared fixture and helpers for the level tests. SetUp() makes a dungeon object and picks out its
 * generator, builder, decorator and driver; a test then either draws a small map with NewMap(),
 * Open(), Door() and AddRoom() and runs the builder on it, or lets the driver do the whole job.
 * Either way the result is read from the dungeon's children as Piece values, which can be compared
 * and printed.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonRoom.h"
#include "game/dungeon/level/LevelPieces.h"
#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "tests/support/RuntimeFixture.h"

namespace leveltest {

using Side = csDungeonCell::SideType;
using Dir = csDungeonCell::DirectionType;
using CellType = coDungeonDecorator::enCellType;

// A placed piece as the tests compare it: template name, position at build
// scale, yaw and tag.
struct Piece {
  std::string name;
  float x, y, z, yaw;
  std::string tag;
  // Floats are compared exactly, without tolerance, so expected positions have to be written as
  // values the builder hits to the last bit.
  bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Piece;
// otherwise failures would not print in this form.
inline void PrintTo(const Piece& p, std::ostream* os) {
  *os << p.name << "(" << p.x << "," << p.y << "," << p.z << " yaw " << p.yaw << " " << p.tag
      << ")";
}

// "Entrance(Clone)" becomes "Entrance". One suffix is removed at most, and a name that is nothing
// but the suffix is kept, so the result is empty only for an empty name.
inline std::string Base(const std::string& name) {
  const std::string suffix = "(Clone)";
  return name.size() > suffix.size() && name.ends_with(suffix)
             ? name.substr(0, name.size() - suffix.size())
             : name;
}

// The installed pieces on a "Dungeon" of their own, with a hand-made map.
class LevelTest : public testing_support::RuntimeFixture {
 protected:
  void SetUp() override {
    dungeon = LevelPieces::MakeDungeon();
    ASSERT_NE(dungeon, nullptr);
    generator = dungeon->GetComponent<coDungeonGenerator>();
    builder = dungeon->GetComponent<coDungeonImplementorDinky>();
    decorator = dungeon->GetComponent<coDungeonDecoratorDinky>();
    driver = dungeon->GetComponent<csRuntimeGenerator>();
    hero = engine::GameObject::FindWithTag("Player");
    // Last, so that warnings and errors a test reads do not include those of the setup.
    ClearLog();
  }

  // An all-walled map of the size, owned by the generator settings.
  csDungeon& NewMap(int32_t width, int32_t height) {
    // Replaces any earlier map, so a reference from a previous NewMap() call is dangling after
    // this.
    generator->m_dungeon.emplace();
    generator->m_dungeon->Constructor(width, height);
    return *generator->m_dungeon;
  }
  static void Open(csDungeon& map, float x, float y, Dir dir) { map.CreateCorridor({x, y}, dir); }
  static void Door(csDungeon& map, float x, float y, Dir dir) { map.CreateDoor({x, y}, dir); }
  static void AddRoom(csDungeon& map, float x, float y, int32_t width, int32_t height) {
    csDungeonRoom room;
    room.Constructor(width, height);
    room.InitializeRoomCells();
    room.SetLocation({x, y});
    map.AddRoom(room);
  }

  std::vector<Piece> Pieces() const {
    std::vector<Piece> pieces;
    for (const auto& child : dungeon->children()) {
      const engine::Vector3 p = child->transform()->localPosition();
      // Yaw is rounded to whole degrees, because reading Euler angles back from a rotation can
      // leave a small error that exact comparison would not forgive.
      pieces.push_back({Base(child->name()), p.x, p.y, p.z,
                        std::round(child->transform()->localEulerAngles().y), child->tag()});
    }
    return pieces;
  }
  std::vector<Piece> PiecesNamed(const std::string& name) const {
    std::vector<Piece> found;
    for (const Piece& p : Pieces()) {
      if (p.name == name) found.push_back(p);
    }
    return found;
  }
  // The cell piece standing at cell (x, y): a tile, a one-cell room, the
  // entrance or the exit room.
  std::vector<Piece> AtCell(float x, float y) const {
    std::vector<Piece> found;
    for (const Piece& p : Pieces()) {
      // The tag keeps out doors and stones, and the boss room is named because it stands at x 0, z
      // 0 below cell (0, 0). Height is not compared, so the lowered exit room is found too.
      if (p.tag == "Untagged" && p.x == x * 10 && p.z == y * 10 && p.name != "boss_room") {
        found.push_back(p);
      }
    }
    return found;
  }

  engine::GameObject* dungeon = nullptr;
  engine::GameObject* hero = nullptr;
  coDungeonGenerator* generator = nullptr;
  coDungeonImplementorDinky* builder = nullptr;
  coDungeonDecoratorDinky* decorator = nullptr;
  csRuntimeGenerator* driver = nullptr;
};

}  // namespace leveltest

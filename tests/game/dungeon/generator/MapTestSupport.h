#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonCell.h"
#include "game/dungeon/generator/csMersenneTwister.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Vector2.h"

namespace maptest {

using Direction = csDungeonCell::DirectionType;
using Side = csDungeonCell::SideType;
using Tile = csDungeonCell::TileType;

inline engine::Vector2 V(float x, float y) {
  return {x, y};
}

// Every test starts from an unseeded shared source.
class MapTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Statics::ResetAll(); }
  void TearDown() override { engine::Statics::ResetAll(); }

  static csRandom& Random() { return csRandom::Instance(); }
  static uint64_t Draws() { return csRandom::Instance().DrawCount(); }
};

// The raw state word that tempering turns into `output`, so a test can make the
// twister yield any value it likes next.
inline uint32_t Untemper(uint32_t y) {
  auto undoRight = [](uint32_t v, int shift) {
    uint32_t x = v;
    for (int i = 0; i < 32 / shift + 1; ++i) x = v ^ (x >> shift);
    return x;
  };
  auto undoLeft = [](uint32_t v, int shift, uint32_t mask) {
    uint32_t x = v;
    for (int i = 0; i < 32 / shift + 1; ++i) x = v ^ ((x << shift) & mask);
    return x;
  };
  y = undoRight(y, 18);
  y = undoLeft(y, 15, 0xEFC60000u);
  y = undoLeft(y, 7, 0x9D2C5680u);
  return undoRight(y, 11);
}

// Makes the next draw of `twister` return `output`.
inline void ForceNextOutput(csMersenneTwister& twister, uint32_t output) {
  twister.mt[0] = Untemper(output);
  twister.mti = 0;
}

// Cells in column order that satisfy `test`, as "(x,y)" texts for readable failures.
template <typename Test>
std::vector<std::string> CellsWhere(const csDungeon& dungeon, Test test) {
  std::vector<std::string> found;
  for (const engine::Vector2 location : dungeon.CellLocations()) {
    if (test(dungeon[location])) {
      found.push_back("(" + std::to_string(static_cast<int>(location.x)) + "," +
                      std::to_string(static_cast<int>(location.y)) + ")");
    }
  }
  return found;
}

inline std::string Text(const engine::Vector2& v) {
  return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) +
         ")";
}

}  // namespace maptest

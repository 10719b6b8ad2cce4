#pragma once

#include <cstdint>

// What the game scene's music source plays.
enum class MUSIC_TYPE : int32_t {
  DUNGEON = 0,
  BOSSROOM = 1,
  VICTORY = 2,
  DEFEAT = 3,
};

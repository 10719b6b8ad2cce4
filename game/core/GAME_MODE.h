#pragma once

#include <cstdint>

// The running mode of the game scene. Unlike Constants::GAME_MODE it knows the
// arcade mode, which only the arcade start writes.
enum class GAME_MODE : int32_t {
  DUNGEON = 0,
  SURVIVAL = 1,
  TOURNAMENT = 2,
  CASH_TOURNAMENT = 3,
  MULTIPLAYER = 4,
  ARCADE = 5,
};

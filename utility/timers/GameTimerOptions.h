#pragma once

#include <cstdint>

namespace Brumel::Game {

// What a refilling timer does besides refilling; flags, combined with `|`.
enum class GameTimerOptions : int32_t {
  ForceMax = 1,
  OnlyOnline = 2,
  AutoSaveData = 4,
};

constexpr GameTimerOptions operator|(GameTimerOptions a, GameTimerOptions b) {
  return static_cast<GameTimerOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Brumel::Game

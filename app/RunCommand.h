#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GAME_MODE.h"

namespace app {

struct RunOptions {
  int32_t frames = 600;
  // The mode written before boot; none keeps the saved start-up.
  std::optional<GAME_MODE> mode;
  // Web requests reach the network; otherwise each fails at once.
  bool online = false;
};

// The mode of a word ("campaign", "survival", "tournament", "cash-tournament",
// "multiplayer", "arcade") or of its number (0 to 5); none for anything else.
std::optional<GAME_MODE> ParseGameMode(std::string_view text);
// The word of a mode, or its number when it is none of them.
std::string GameModeName(GAME_MODE mode);

// Boots the game on a fresh runtime and steps `frames` frames of 1/60 s on
// the virtual clock, printing each scene load and each log line with its
// frame, then what the run ended in. 1 when an error was logged, else 0.
int RunGame(const RunOptions& options, std::FILE* out);

}  // namespace app

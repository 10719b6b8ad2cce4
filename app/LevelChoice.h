#pragma once

#include <cstdint>
#include <optional>

#include "game/dungeon/worlds/WorldDefinitions.h"

namespace CLI {
class App;
}

namespace app {

// The level `--world` and `--level` name (both counted from 1, as `dungeon
// map` counts them), from the installed world files; none, after a usage
// error, when it does not exist or has no fixed seed and `hasSeed` is false.
// With `reportFiles`, problems in the world files go to standard error.
std::optional<WorldDefinitions::Level> ChosenLevel(const CLI::App& command, int32_t world,
                                                   int32_t level, bool hasSeed, bool reportFiles);

}  // namespace app

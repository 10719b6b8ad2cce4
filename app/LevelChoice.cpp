/*
 * Finds one level in the installed world files and decides whether it can be used with the
 * arguments given. Callers get a level, or nothing after the reason has been written, so they need
 * only return the usage status.
 */
#include "app/LevelChoice.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/dungeon/worlds/DungeonManager.h"

namespace app {

std::optional<WorldDefinitions::Level> ChosenLevel(const CLI::App& command, int32_t world,
                                                   int32_t level, bool hasSeed, bool reportFiles) {
  std::vector<WorldDefinitions::Problem> errors;
  const std::vector<WorldDefinitions::World> worlds = WorldDefinitions::ReadWorlds(
      WorldDefinitions::InstalledFiles(), WorldDefinitions::Options{}, errors);
  if (reportFiles) {
    // Problems in the files do not refuse the level by themselves; what counts is whether it can
    // be found.
    for (const auto& problem : errors) std::cerr << problem.ToString() << "\n";
  }
  // The arguments count from 1 and the lookup from 0: world 1 level 3 is looked up as 0 and 2.
  const WorldDefinitions::Level* found = WorldDefinitions::FindLevel(worlds, world - 1, level - 1);
  if (found == nullptr) {
    CommandLine::UsageError(command, "there is no level " + std::to_string(level) + " in world " +
                                         std::to_string(world));
    return std::nullopt;
  }
  if (found->fixedSeed == DungeonManager::kRandomSeed && !hasSeed) {
    CommandLine::UsageError(command, "world " + std::to_string(world) + " level " +
                                         std::to_string(level) +
                                         " has no fixed seed: give one with --seed");
    return std::nullopt;
  }
  // Returned as a copy, because `found` points into the local `worlds`.
  return *found;
}

}  // namespace app

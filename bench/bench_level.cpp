// A campaign level from its seed to the finished level: map generation, the
// build of every piece, furniture, scaling and the hero's move, as a level
// start does it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "game/dungeon/level/LevelPieces.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace {

// The level of the world files with the most cells, then the most rooms.
void Largest(int32_t& world, int32_t& level) {
  int64_t best = -1;
  for (size_t w = 0; w < DungeonManager::worlds.size(); ++w) {
    const auto& levels = DungeonManager::worlds[w].dungeons;
    for (size_t l = 0; l < levels.size(); ++l) {
      const auto side = static_cast<int64_t>(levels[l].size);
      const int64_t score = side * side * 100 + levels[l].rooms;
      if (score > best) {
        best = score;
        world = static_cast<int32_t>(w);
        level = static_cast<int32_t>(l);
      }
    }
  }
}

void BuildLargestLevel(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Runtime runtime;
  engine::GameObject* dungeon = LevelPieces::MakeDungeon();
  if (dungeon == nullptr) {
    state.SkipWithError("level piece templates missing");
    return;
  }
  auto* driver = dungeon->GetComponent<csRuntimeGenerator>();
  driver->Initialize();  // wires the components; the level is built below
  int32_t world = 0;
  int32_t level = 0;
  Largest(world, level);
  DungeonManager::indexOfWorld = world;
  DungeonManager::indexOfDungeon = level;
  auto& record =
      DungeonManager::worlds[static_cast<size_t>(world)].dungeons[static_cast<size_t>(level)];
  int32_t seed = 1;
  int64_t tries = 0;
  int64_t builds = 0;
  for (auto _ : state) {
    record.fixedSeed = seed++;
    const bool built = driver->GenerateRuntimeDungeon();
    benchmark::DoNotOptimize(built);
    tries += driver->TriesTaken();
    ++builds;
    if (seed > 200) seed = 1;
  }
  state.counters["tries_per_level"] = static_cast<double>(tries) / static_cast<double>(builds);
  state.counters["pieces"] = static_cast<double>(dungeon->children().size());
  state.SetLabel("world " + std::to_string(world + 1) + " level " + std::to_string(level + 1));
}
BENCHMARK(BuildLargestLevel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

// Map generation from a seed, as a level start does it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "game/dungeon/generator/csRandom.h"

namespace {

struct MapSettings {
  int32_t size;
  int32_t rooms;
  int32_t roomSizeMax;
  int32_t twists;
};

// The seeds 1 to 1000 in turn, skipping those that stall, so each run times a
// finished map.
void GenerateFinishingMaps(benchmark::State& state, const MapSettings& settings) {
  csDungeonRoomGenerator rooms;
  rooms.Constructor(settings.rooms, 1, settings.roomSizeMax, 1, settings.roomSizeMax);
  csDungeonGenerator generator;
  generator.Constructor(settings.size, settings.size, settings.twists, 60, 0, rooms);
  std::vector<int32_t> seeds;
  for (int32_t seed = 1; seed <= 1000; ++seed) {
    csRandom::Instance().Initialize(seed);
    try {
      generator.Generate();
      seeds.push_back(seed);
    } catch (const DenseMazeStalledException&) {
    }
  }
  size_t next = 0;
  for (auto _ : state) {
    csRandom::Instance().Initialize(seeds[next]);
    csDungeon dungeon = generator.Generate();
    benchmark::DoNotOptimize(dungeon);
    next = (next + 1) % seeds.size();
  }
}

void BM_LargestMap(benchmark::State& state) {
  GenerateFinishingMaps(state, {12, 25, 2, 100});
}
void BM_DefaultMap(benchmark::State& state) {
  GenerateFinishingMaps(state, {6, 5, 1, 50});
}

// What a seed whose maze never finishes costs before it is given up.
void BM_StalledMaze(benchmark::State& state) {
  csDungeonRoomGenerator rooms;
  rooms.Constructor(5, 1, 1, 1, 1);
  csDungeonGenerator generator;
  generator.Constructor(10, 10, 100, 60, 0, rooms);
  for (auto _ : state) {
    csRandom::Instance().Initialize(6);
    try {
      generator.Generate();
    } catch (const DenseMazeStalledException&) {
    }
  }
}

BENCHMARK(BM_LargestMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_DefaultMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_StalledMaze)->Unit(benchmark::kMicrosecond);

}  // namespace

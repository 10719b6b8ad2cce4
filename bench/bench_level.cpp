// A campaign level from its seed to the finished level: map generation, the
// build of every piece, furniture, scaling and the hero's move, as a level
// start does it, with the frame that follows a build stepped as the game steps
// it (so destroyed objects and dead physics entries go as they do in play).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include "game/dungeon/level/LevelPieces.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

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

// A runtime with the game scene's "Dungeon" and its world files read.
class Level {
 public:
  Level() {
    engine::Debug::SetEcho(false);
    dungeon_ = LevelPieces::MakeDungeon();
    if (dungeon_ == nullptr) return;
    driver_ = dungeon_->GetComponent<csRuntimeGenerator>();
    driver_->Initialize();  // wires the components; the levels are built by the caller
  }
  bool ready() const { return driver_ != nullptr; }
  engine::GameObject& dungeon() { return *dungeon_; }

  // Builds the level of the world with the seed; true when a level stands.
  bool Build(int32_t world, int32_t level, int32_t seed) {
    DungeonManager::indexOfWorld = world;
    DungeonManager::indexOfDungeon = level;
    DungeonManager::worlds[static_cast<size_t>(world)]
        .dungeons[static_cast<size_t>(level)]
        .fixedSeed = seed;
    return driver_->GenerateRuntimeDungeon();
  }
  int32_t tries() const { return driver_->TriesTaken(); }
  void Frame() { runtime_.Step(kFrame); }

 private:
  engine::Runtime runtime_;
  engine::GameObject* dungeon_ = nullptr;
  csRuntimeGenerator* driver_ = nullptr;
};

// The largest level, seeds 1 to 200 in turn, a frame after each build. The
// time is the build's (`frame` true: the frame's), the other one a counter.
void LargestLevel(benchmark::State& state, bool frame) {
  Level level;
  if (!level.ready()) {
    state.SkipWithError("level piece templates missing");
    return;
  }
  int32_t world = 0;
  int32_t index = 0;
  Largest(world, index);
  int32_t seed = 1;
  int64_t tries = 0;
  double other = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const bool built = level.Build(world, index, seed);
    const Clock::time_point builtAt = Clock::now();
    benchmark::DoNotOptimize(built);
    level.Frame();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(frame ? Seconds(builtAt, end) : Seconds(start, builtAt));
    other += frame ? Seconds(start, builtAt) : Seconds(builtAt, end);
    tries += level.tries();
    if (++seed > 200) seed = 1;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters[frame ? "build_us" : "frame_us"] = other / runs * 1e6;
  state.counters["tries_per_level"] = static_cast<double>(tries) / runs;
  state.counters["pieces"] = static_cast<double>(level.dungeon().children().size());
  state.SetLabel("world " + std::to_string(world + 1) + " level " + std::to_string(index + 1));
}

void BuildLargestLevel(benchmark::State& state) {
  LargestLevel(state, false);
}
void FrameAfterLargestLevel(benchmark::State& state) {
  LargestLevel(state, true);
}
BENCHMARK(BuildLargestLevel)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(FrameAfterLargestLevel)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every level of the world files with the seeds 1 to 100, a frame after each
// build: what a player's levels cost on the whole, and how many tries they take.
void EveryLevel(benchmark::State& state) {
  Level level;
  if (!level.ready()) {
    state.SkipWithError("level piece templates missing");
    return;
  }
  int64_t builds = 0;
  int64_t tries = 0;
  double building = 0.0;
  for (auto _ : state) {
    for (size_t w = 0; w < DungeonManager::worlds.size(); ++w) {
      for (size_t l = 0; l < DungeonManager::worlds[w].dungeons.size(); ++l) {
        for (int32_t seed = 1; seed <= 100; ++seed) {
          const Clock::time_point start = Clock::now();
          benchmark::DoNotOptimize(
              level.Build(static_cast<int32_t>(w), static_cast<int32_t>(l), seed));
          building += Seconds(start, Clock::now());
          level.Frame();
          tries += level.tries();
          ++builds;
        }
      }
    }
  }
  state.counters["us_per_level"] = building / static_cast<double>(builds) * 1e6;
  state.counters["tries_per_level"] = static_cast<double>(tries) / static_cast<double>(builds);
  state.counters["levels"] = static_cast<double>(builds) / static_cast<double>(state.iterations());
}
BENCHMARK(EveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Resident memory in MB, from the kernel's count of resident pages.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  double size = 0.0;
  double resident = 0.0;
  statm >> size >> resident;
  return resident * 4096.0 / (1024.0 * 1024.0);
}

// 5,000 builds of the largest level, with a frame after each (argument 1) or
// none at all (0): how much resident memory grows from the first 500 to the end.
void MemoryOverBuilds(benchmark::State& state) {
  const bool frames = state.range(0) != 0;
  Level level;
  if (!level.ready()) {
    state.SkipWithError("level piece templates missing");
    return;
  }
  int32_t world = 0;
  int32_t index = 0;
  Largest(world, index);
  double settled = 0.0;
  double end = 0.0;
  for (auto _ : state) {
    for (int32_t build = 0; build < 5000; ++build) {
      if (build == 500) settled = ResidentMb();
      benchmark::DoNotOptimize(level.Build(world, index, build % 200 + 1));
      if (frames) level.Frame();
    }
    end = ResidentMb();
  }
  state.counters["growth_mb"] = end - settled;
  state.counters["resident_mb"] = end;
}
BENCHMARK(MemoryOverBuilds)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

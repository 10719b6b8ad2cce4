// The preference store: the cost of a Save() after one change, which the game
// pays on most writes (a sync of the log: a save that returned is on the disk),
// of one that has nothing to commit, and of reading a thousand keys from a
// store just opened (which checks the whole file).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

constexpr int kKeys = 1000;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("bench.key." + std::to_string(i));
  return keys;
}

// A store of a thousand saved keys in a folder of its own, removed afterwards.
class SavedStore {
 public:
  SavedStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    PlayerPrefs::Close();
    engine::Application::set_persistentDataPath(folder_);
    for (const std::string& key : Keys()) PlayerPrefs::SetInt(key, static_cast<int>(key.size()));
    PlayerPrefs::Save();
  }
  ~SavedStore() {
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  SavedStore(const SavedStore&) = delete;
  SavedStore& operator=(const SavedStore&) = delete;

 private:
  std::string folder_;
};

void BM_SaveAfterOneChangedKey(benchmark::State& state) {
  SavedStore store;
  int32_t value = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("bench.key.500", ++value);
    PlayerPrefs::Save();
  }
}
BENCHMARK(BM_SaveAfterOneChangedKey)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The world map saves its selection every frame, most often unchanged.
void BM_SaveOfAnUnchangedKey(benchmark::State& state) {
  SavedStore store;
  PlayerPrefs::SetInt("bench.key.500", 7);
  PlayerPrefs::Save();
  for (auto _ : state) {
    PlayerPrefs::SetInt("bench.key.500", 7);
    PlayerPrefs::Save();
  }
}
BENCHMARK(BM_SaveOfAnUnchangedKey)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Opening is part of the cost: the first read of a run opens the store.
void BM_OpenAndRead1000Keys(benchmark::State& state) {
  SavedStore store;
  std::vector<std::string> keys = Keys();
  for (auto _ : state) {
    state.PauseTiming();
    PlayerPrefs::Close();
    state.ResumeTiming();
    int64_t sum = 0;
    for (const std::string& key : keys) sum += PlayerPrefs::GetInt(key);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OpenAndRead1000Keys)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_Read1000KeysOfAnOpenStore(benchmark::State& state) {
  SavedStore store;
  std::vector<std::string> keys = Keys();
  PlayerPrefs::GetInt(keys[0]);
  for (auto _ : state) {
    int64_t sum = 0;
    for (const std::string& key : keys) sum += PlayerPrefs::GetInt(key);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Read1000KeysOfAnOpenStore)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

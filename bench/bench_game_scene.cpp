// The game scene from its load to its first playing frame, as a first launch
// meets it: the scene's objects, the hub's start with the first level built
// and its pools filled, and the fake loading that presses the store's Next.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/core/LinkGameComponents.h"
#include "game/core/hub/Globals.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool Playing() {
  const Globals* hub = Globals::m_instance.get();
  return hub != nullptr && hub->m_warned && !Globals::paused && engine::Time::timeScale() == 1.0f &&
         !hub->store->activeSelf();
}

void LoadGameSceneToPlay(benchmark::State& state) {
  LinkGameComponents();
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  std::string folder = (std::filesystem::temp_directory_path() / "dungeon-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::Application::set_persistentDataPath(folder);
  {
    engine::Runtime runtime;
    engine::Content::RegisterProjectScenes();
    // What the boot scene leaves behind for the wallet.
    engine::GameObject* services = engine::GameObject::Create("Achievements");
    services->AddComponent<AchievementsManager>()->Initialize();
    services->AddComponent<ChallengeManager>();
    engine::Object::DontDestroyOnLoad(services);
    int64_t frames = 0;
    int64_t loads = 0;
    for (auto _ : state) {
      engine::SceneManager::LoadScene("dungeon 1");
      runtime.Step(kFrame);
      ++frames;
      while (!Playing()) {
        if (!engine::Debug::Captured().empty() &&
            engine::Debug::Captured().back().level == engine::LogLevel::Error) {
          state.SkipWithError(engine::Debug::Captured().back().text.c_str());
          return;
        }
        runtime.Step(kFrame);
        ++frames;
      }
      ++loads;
      engine::Debug::ClearCaptured();
    }
    state.counters["frames_to_play"] = static_cast<double>(frames) / static_cast<double>(loads);
    state.counters["pooled_enemies"] = static_cast<double>(Globals::m_instance->enemiesPool.size());
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(LoadGameSceneToPlay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

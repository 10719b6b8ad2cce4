// The meta-game services: a real-money purchase from BuyProduct to the commit
// of its credit (receipt verification in, the store's delay out), on a durable
// store and on one in memory (the sync left out); and 10,000 kill increments
// crossing the ten steps of the kill counter.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/core/LinkGameComponents.h"
#include "game/core/Profile.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/store/LocalStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A player folder of its own under `base`, removed afterwards.
class Folder {
 public:
  explicit Folder(const std::filesystem::path& base) {
    std::string pattern = (base / "dungeon-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    engine::PlayerPrefs::Close();
    engine::Application::set_persistentDataPath(path_);
  }
  ~Folder() {
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

void Purchase(benchmark::State& state, const std::filesystem::path& base) {
  LinkGameComponents();
  engine::Statics::ResetAll();
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  Folder folder(base);
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::Runtime runtime;
  services::StoreService::Install(std::make_unique<services::LocalStore>());
  engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
  engine::GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
  engine::GameObject* manager = engine::GameObject::Create("IABAndroidManager");
  manager->SetActive(false);
  IAP* shop = manager->AddComponent<IAP>();
  ProductData pack;
  pack.m_key = pack.m_googleKey = "kx_gold_pack_03";
  shop->m_products = {pack};
  manager->SetActive(true);
  // The store's start answers in a later frame.
  for (int i = 0; i < 3; ++i) runtime.Step(kFrame);
  int credits = 0;
  shop->onPurchased.Add([&credits](const std::string&) { ++credits; });
  for (auto _ : state) {
    const int before = credits;
    const auto start = std::chrono::steady_clock::now();
    Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gold, 2, "");
    auto elapsed = std::chrono::steady_clock::now() - start;
    // The store answers in the next frame; that frame is the answer's handling.
    for (int frames = 0; credits == before; ++frames) {
      if (frames == 600) {
        const auto& log = engine::Debug::Captured();
        const std::string why =
            log.empty() ? std::string("no credit, able to buy ") + (shop->ableToBuy ? "yes" : "no")
                        : log.back().text;
        state.SkipWithError(why.c_str());
        return;
      }
      const auto frame = std::chrono::steady_clock::now();
      runtime.Step(kFrame);
      if (credits != before) elapsed += std::chrono::steady_clock::now() - frame;
    }
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    engine::Debug::ClearCaptured();
  }
}

void BM_PurchaseDurable(benchmark::State& state) {
  Purchase(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_PurchaseDurable)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same with the player folder in memory, where a sync costs next to nothing.
void BM_PurchaseWithoutSync(benchmark::State& state) {
  Purchase(state, "/dev/shm");
}
BENCHMARK(BM_PurchaseWithoutSync)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_TenThousandKills(benchmark::State& state) {
  LinkGameComponents();
  engine::Debug::SetEcho(false);
  Folder folder(std::filesystem::temp_directory_path());
  engine::Runtime runtime;
  auto* manager = engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
  manager->Initialize();
  for (auto _ : state) {
    state.PauseTiming();
    Achievement& kills = AchievementsManager::achievement.at(0);
    kills.m_Value = 0;
    kills.m_Step = 0;
    kills.m_ValueIncremented = 0;
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) manager->AddToKey("MonsterKillCount", 1, false, true);
    benchmark::DoNotOptimize(kills.m_Step);
  }
}
BENCHMARK(BM_TenThousandKills)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

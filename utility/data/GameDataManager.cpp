#include "utility/data/GameDataManager.h"

#include <exception>

#include "platform/base/Format.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "utility/DebugU.h"

namespace Brumel::Game {

void GameDataManager::Load() {
  GameDataManager& self = *instance();
  // Also refuses a load asked for by an asset's own hook while the folder loads.
  if (self.m_initialized || self.m_loading) return;
  self.m_loading = true;
  float started = 0.0f;
  if (DebugU::enabled()) {
    engine::Debug::Log(Prefix() + " loading data...");
    started = engine::Time::realtimeSinceStartup();
  }
  // Every asset is loaded even when one of them is bad: that one is reported
  // with its file and the others still enter the table. (A malformed file is
  // reported, and left out, by the loader itself.)
  for (AbsGameData* asset : engine::Resources::LoadAll<AbsGameData>(RESOURCE_PATH)) {
    const engine::TypeInfo& type = asset->GetType();
    if (self.m_data.count(&type) != 0) {
      engine::Debug::LogError(Prefix() + " \"" + asset->assetPath() +
                              "\": a second asset of class " + std::string(type.name()) +
                              "; the store keeps the first");
      continue;
    }
    self.m_data[&type] = asset;
    try {
      asset->OnLoaded();
    } catch (const std::exception& error) {
      engine::Debug::LogError(Prefix() + " \"" + asset->assetPath() +
                              "\": OnLoaded failed: " + error.what());
    }
  }
  self.m_initialized = true;
  self.m_loading = false;
  if (DebugU::enabled()) {
    const float took = (engine::Time::realtimeSinceStartup() - started) * 1000.0f;
    engine::Debug::Log(Prefix() + " loading data finished, took " + base::ToString(took) + " ms;");
  }
}

void GameDataManager::PreLoad() {
  if (instance()->m_initialized) return;
  if (DebugU::enabled()) {
    engine::Debug::LogWarning(Prefix() + " isn't initialized yet, a pre load is advised;");
  }
  Load();
}

AbsGameData* GameDataManager::Find(const engine::TypeInfo& type) {
  GameDataManager& self = *instance();
  auto it = self.m_data.find(&type);
  if (it != self.m_data.end()) return it->second;
  throw std::runtime_error(Prefix() + " " + std::string(Internal::ClassNameOf<GameDataManager>()) +
                           ": data base of the given type[" +
                           std::string(Internal::SimpleClassName(type.name())) + "] don't exist;");
}

}  // namespace Brumel::Game

/*
 * Binds two message names to handlers whose bodies are empty, so either message is accepted and
 * changes nothing. NextFloor is called directly, not by message.
 */
#include "game/dungeon/modes/SurvivalManager.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SurvivalManager);

void SurvivalManager::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"PrepareSurvival", &SurvivalManager::PrepareSurvival},
      {"DeactivateEnemy", &SurvivalManager::DeactivateEnemy},
  });
}

void SurvivalManager::PrepareSurvival() {}

void SurvivalManager::DeactivateEnemy(engine::GameObject* enemy) {
  (void)enemy;
}

void SurvivalManager::NextFloor() {}

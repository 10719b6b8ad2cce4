#include "game/core/boot/TournamentServiceManager.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/services/tournament/TournamentService.h"

ENGINE_REGISTER_COMPONENT(TournamentServiceManager);

void TournamentServiceManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_winnerId", &TournamentServiceManager::m_winnerId);
}

void TournamentServiceManager::LaunchTournamentGame() {
  // The service is told, and in this configuration it does nothing with it.
  services::TournamentService::Current().LaunchTournamentGame();
}

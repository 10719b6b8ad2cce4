/*
 * Registers the component and accepts the "Init" message, whose handler has an empty body.
 */
#include "game/dungeon/modes/TournamentManager.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TournamentManager);

void TournamentManager::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Init", &TournamentManager::Init}});
}

void TournamentManager::Init() {}

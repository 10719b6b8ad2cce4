/*
 * Stores its own game object in Globals::portal on start, replacing any earlier one.
 */
#include "game/dungeon/flow/LevelInfo.h"

#include "game/core/hub/Globals.h"
#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LevelInfo);

void LevelInfo::Start() {
  Globals::portal = gameObject();
}

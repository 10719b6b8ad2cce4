/*
 * Registers a callback with the engine's statics that empties the shared enemiesPrefabs.
 */
#include "game/dungeon/DungeonLevelInfo.h"

#include "platform/engine/Statics.h"

namespace {

const engine::StaticsRegistration kReset{"DungeonLevelInfo",
                                         [] { DungeonLevelInfo::enemiesPrefabs.clear(); }};

}  // namespace

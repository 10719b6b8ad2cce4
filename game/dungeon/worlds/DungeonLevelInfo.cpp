/*
 * Registers a reset that empties the static enemy template lists under this class's name.
 */
#include "game/dungeon/worlds/DungeonLevelInfo.h"

#include "platform/engine/core/Statics.h"

namespace {

const engine::StaticsRegistration kReset{"DungeonLevelInfo",
                                         [] { DungeonLevelInfo::enemiesPrefabs.clear(); }};

}  // namespace

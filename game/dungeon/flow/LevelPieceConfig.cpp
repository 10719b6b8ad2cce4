/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "game/dungeon/flow/LevelPieceConfig.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LevelPieceConfig);

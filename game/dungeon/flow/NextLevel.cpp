/*
 * Registers the component, whose completion time starts at zero.
 */
#include "game/dungeon/flow/NextLevel.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(NextLevel);

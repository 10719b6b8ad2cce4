/*
 * Registers a component without behaviour, so the registry knows its name.
 */
#include "game/combat/hero/PlayerControllerMP.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PlayerControllerMP);

/*
 * Registers a component without behaviour, to keep its name known.
 */
#include "game/combat/hero/WeaponMP.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(WeaponMP);

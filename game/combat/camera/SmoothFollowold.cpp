/*
 * Registers SmoothFollowold with the component registry and defines nothing else.
 */
#include "game/combat/camera/SmoothFollowold.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SmoothFollowold);

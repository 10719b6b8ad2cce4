/*
 * Registers the component so that scenes naming it can load.
 */
#include "game/combat/hero/CameraRelativeControlMP.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CameraRelativeControlMP);

#include "game/combat/hero/PlayerController.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PlayerController);

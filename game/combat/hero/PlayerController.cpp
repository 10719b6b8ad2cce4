#include "game/combat/hero/PlayerController.h"

#include "game/core/Profile.h"
#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PlayerController);

bool PlayerController::Revive(const ItemCost* cost) {
  return cost == nullptr || Profile::Charge(*cost);
}

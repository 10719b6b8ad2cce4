#include "game/core/items/ItemForgeCost.h"

#include "platform/widgets/Localization.h"

std::string ItemForgeCost::UpgradeMaterialName(UPGRADE_MATERIAL material) {
  return Localization::Get("STR_FORGESTONE_0" + std::to_string(static_cast<int32_t>(material)),
                           false);
}

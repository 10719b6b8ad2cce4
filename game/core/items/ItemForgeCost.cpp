/*
 * Ties a forge cost to its field names and looks up stone names by colour.
 */
#include "game/core/items/ItemForgeCost.h"

#include "platform/engine/content/FieldTable.h"
#include "platform/widgets/Localization.h"

std::string ItemForgeCost::UpgradeMaterialName(UPGRADE_MATERIAL material) {
  // The key ends in the enum's number: Blue is 1 and gives "STR_FORGESTONE_01", so renumbering the
  // colours would change their names.
  return Localization::Get("STR_FORGESTONE_0" + std::to_string(static_cast<int32_t>(material)),
                           false);
}

void ItemForgeCost::DeclareFields(engine::FieldTable& fields) {
  fields.Add("currencyCost", &ItemForgeCost::currencyCost);
  fields.Add("currency", &ItemForgeCost::currency);
  fields.Add("materialCost", &ItemForgeCost::materialCost);
  fields.Add("material", &ItemForgeCost::material);
  fields.Add("successChance", &ItemForgeCost::successChance);
}

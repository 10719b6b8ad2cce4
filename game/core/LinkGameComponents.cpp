#include "game/core/LinkGameComponents.h"

#include "game/combat/ItemBuffs.h"
#include "game/combat/Skill.h"
#include "game/core/FreeChestDropData.h"
#include "game/core/ItemUpgrade.h"
#include "game/dungeon/PrefabLightmapData.h"
#include "game/dungeon/coDungeonDecoratorDinky.h"
#include "game/dungeon/coDungeonImplementorDinky.h"
#include "game/dungeon/csRuntimeGenerator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataAsset.h"
#include "utility/LinkUtilityComponents.h"

void LinkGameComponents() {
  Brumel::LinkUtilityComponents();
  engine::LinkComponents<Skill, ItemBuffs, ItemUpgrade, PrefabLightmapData, coDungeonDecoratorDinky,
                         coDungeonImplementorDinky, csRuntimeGenerator>();
  engine::LinkDataAssets<FreeChestDropData>();
}

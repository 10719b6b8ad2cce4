#include "game/core/LinkGameComponents.h"

#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/skills/Skill.h"
#include "game/core/Profile.h"
#include "game/core/items/FreeChestDropData.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/core/items/StoreItem.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/PrefabLightmapData.h"
#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/DataAsset.h"
#include "utility/LinkUtilityComponents.h"

void LinkGameComponents() {
  Brumel::LinkUtilityComponents();
  engine::LinkComponents<Skill, ItemBuffs, ItemUpgrade, PrefabLightmapData, coDungeonGenerator,
                         coDungeonDecoratorDinky, coDungeonImplementorDinky, csRuntimeGenerator,
                         DungeonManager, StoreItem, Profile>();
  engine::LinkDataAssets<FreeChestDropData>();
}

#include "game/core/LinkGameComponents.h"

#include "game/combat/camera/AttachCamera.h"
#include "game/combat/camera/CameraShake.h"
#include "game/combat/camera/SmoothFollow.h"
#include "game/combat/camera/SmoothFollowMP.h"
#include "game/combat/camera/SmoothFollowold.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/Armor.h"
#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/CameraRelativeControlMP.h"
#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/hero/MovementScript.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/PlayerControllerMP.h"
#include "game/combat/hero/Weapon.h"
#include "game/combat/hero/WeaponMP.h"
#include "game/combat/overlay/CheckPlayerBehind.h"
#include "game/combat/overlay/TextOverlay.h"
#include "game/combat/pickups/Pickup.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/combat/stats/StatController.h"
#include "game/core/hub/Globals.h"
#include "game/core/items/FreeChestDropData.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/dungeon/level/PrefabLightmapData.h"
#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/DataAsset.h"
#include "utility/LinkUtilityComponents.h"

void LinkGameComponents() {
  Brumel::LinkUtilityComponents();
  engine::LinkComponents<Skill, ItemBuffs, ItemUpgrade, PrefabLightmapData, coDungeonDecoratorDinky,
                         coDungeonImplementorDinky, csRuntimeGenerator>();
  engine::LinkComponents<StatController, PlayerController, PlayerControllerMP,
                         CameraRelativeControl, CameraRelativeControlMP, MovementScript, Weapon,
                         WeaponMP, Armor, SkillController, Pickup, SmoothFollow, SmoothFollowMP,
                         SmoothFollowold, AttachCamera, CameraShake, TextOverlay, CheckPlayerBehind,
                         Globals, UIButtonExtended, enemy01, EnemyWeaponCollision>();
  engine::LinkDataAssets<FreeChestDropData>();
}

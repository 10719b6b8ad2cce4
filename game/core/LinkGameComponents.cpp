/*
 * Gathers the game's component classes and its data asset class in one place and hands them, as
 * template arguments, to the engine's link functions. Scenes and templates refer to many of these
 * classes by name only, so this list is where the program's code mentions them directly. One
 * function does the work: it first lets the utility library link its own components, then passes
 * the game's components in groups, and last the data asset type. It takes no input, returns
 * nothing and keeps no state of its own. The long run of includes serves those lists, since a
 * class must be declared before it can be named there.
 */
#include "game/core/LinkGameComponents.h"

#include "game/combat/enemies/Arrow.h"
#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/Armor.h"
#include "game/combat/hero/AttachCamera.h"
#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/CameraRelativeControlMP.h"
#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/CheckPlayerBehind.h"
#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/hero/MovementScript.h"
#include "game/combat/hero/Pickup.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/PlayerControllerMP.h"
#include "game/combat/hero/SmoothFollow.h"
#include "game/combat/hero/SmoothFollowMP.h"
#include "game/combat/hero/SmoothFollowold.h"
#include "game/combat/hero/TextOverlay.h"
#include "game/combat/hero/Weapon.h"
#include "game/combat/hero/WeaponMP.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/combat/stats/StatController.h"
#include "game/core/Profile.h"
#include "game/core/boot/InitPlugins.h"
#include "game/core/boot/MultiplayerServiceTest.h"
#include "game/core/boot/PushNotificationsAndroid.h"
#include "game/core/boot/SocialPlugin.h"
#include "game/core/boot/TournamentServiceManager.h"
#include "game/core/hub/Globals.h"
#include "game/core/items/FreeChestDropData.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/core/items/StoreItem.h"
#include "game/dungeon/flow/DroppableMover.h"
#include "game/dungeon/flow/FenceTextureOffset.h"
#include "game/dungeon/flow/FuelCellGlowLookAt.h"
#include "game/dungeon/flow/HideAfterLoad.h"
#include "game/dungeon/flow/LevelAttributes.h"
#include "game/dungeon/flow/LevelStatus.h"
#include "game/dungeon/flow/ObjectRotator.h"
#include "game/dungeon/flow/Open_Close_Script.h"
#include "game/dungeon/flow/RotationFix.h"
#include "game/dungeon/flow/TerrainRand.h"
#include "game/dungeon/flow/animation.h"
#include "game/dungeon/flow/cameraMove.h"
#include "game/dungeon/flow/disableLightToRender.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/LevelPiecesLoader.h"
#include "game/dungeon/level/PrefabLightmapData.h"
#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/modes/SurvivalManager.h"
#include "game/dungeon/modes/TournamentManager.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/services/analytics/Flurry.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/controls/BackButtonHandler.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/ButtonCallFunc.h"
#include "game/ui/controls/DebugMainMenuPrintButton.h"
#include "game/ui/controls/DebugTarskManager.h"
#include "game/ui/controls/DontDestroy.h"
#include "game/ui/controls/FontSwicher.h"
#include "game/ui/controls/Gui.h"
#include "game/ui/controls/LabelDebugger.h"
#include "game/ui/controls/PopUp.h"
#include "game/ui/controls/ShowSkin.h"
#include "game/ui/controls/TextCorrectorapFont.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "game/ui/controls/UIButtonMessageExtended.h"
#include "game/ui/controls/UIButtonState.h"
#include "game/ui/screens/EndLevelScreen.h"
#include "game/ui/store/ItemForge.h"
#include "game/ui/store/ItemSlots.h"
#include "game/ui/store/StatUpgrade.h"
#include "game/ui/store/Store.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/DataAsset.h"
#include "utility/LinkUtilityComponents.h"
#include "utility/timers/GameTimerManager.h"

// A new component that content refers to by name belongs in one of these lists, together with its
// header above. The groups follow where a class is used and are there for the reader: each goes to
// the same LinkComponents template, so moving a class between them changes only the order.
// Removing or renaming a class means editing its entry too, or this function no longer compiles.
// The entries are types, not strings, so a misspelt one is caught by the compiler and not when a
// scene loads.
void LinkGameComponents() {
  // The utility library keeps its own list, so its components are added there and not here. One of
  // its classes, GameTimerManager, is nevertheless named below with the boot scene's components,
  // under its full namespace.
  Brumel::LinkUtilityComponents();
  // Classes with similar names are separate types and each needs its own entry: SmoothFollow,
  // SmoothFollowMP and SmoothFollowold all appear below, and listing one does not cover the
  // others. The same goes for pairs such as Weapon and WeaponMP.
  engine::LinkComponents<Skill, ItemBuffs, ItemUpgrade, PrefabLightmapData, coDungeonGenerator,
                         coDungeonDecoratorDinky, coDungeonImplementorDinky, csRuntimeGenerator,
                         DungeonManager, StoreItem>();
  // The interface's widgets and small scripts, which only scenes and templates name.
  engine::LinkComponents<BackButtonHandler, Button, ButtonCallFunc, DebugMainMenuPrintButton,
                         DebugTarskManager, DontDestroy, FontSwicher, Gui, LabelDebugger, PopUp,
                         ShowSkin, TextCorrectorapFont, UIButtonExtended, UIButtonMessageExtended,
                         UIButtonState>();
  // The scenes' components.
  engine::LinkComponents<Globals, Profile, LevelPiecesLoader, PlayerController, SmoothFollow,
                         Pickup, TextOverlay, enemy01, EnemySpawnPoint, Arrow, SurvivalManager,
                         TournamentManager, Store, StatUpgrade, ItemForge, ItemSlots,
                         TutorialController, EndLevelScreen>();
  // The hero's.
  engine::LinkComponents<StatController, PlayerControllerMP, CameraRelativeControl,
                         CameraRelativeControlMP, MovementScript, Weapon, WeaponMP, Armor,
                         SkillController, SmoothFollowMP, SmoothFollowold, AttachCamera,
                         CameraShake, CheckPlayerBehind, EnemyWeaponCollision>();
  // What the boot scene carries.
  engine::LinkComponents<InitPlugins, AchievementsManager, ChallengeManager,
                         Brumel::Game::GameTimerManager, IAP, Flurry, TournamentServiceManager,
                         MultiplayerServiceTest, PushNotificationsAndroid, SocialPlugin>();
  // What level and scene templates carry.
  engine::LinkComponents<DroppableMover, FenceTextureOffset, FuelCellGlowLookAt, HideAfterLoad,
                         LevelAttributes, LevelStatus, ObjectRotator, Open_Close_Script,
                         RotationFix, TerrainRand, animation, cameraMove, disableLightToRender>();
  // FreeChestDropData is a data asset and not a component, so it goes through the separate
  // function for assets. Another asset class would be added between these angle brackets, not to
  // the component lists above.
  engine::LinkDataAssets<FreeChestDropData>();
}

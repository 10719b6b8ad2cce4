#pragma once

#include <string>
#include <vector>

#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "platform/engine/core/GameObject.h"

// The installed level piece templates and how a "Dungeon" object is set up
// with them, for the game scene's stand-ins: the map command, tests and
// benchmarks.
class LevelPieces {
 public:
  // Template paths for `engine::Resources::Load`.
  static constexpr const char* kExitRoom = "Prefabs/exit_room";
  static constexpr const char* kBossRoom = "Prefabs/boss_room";

  // Keeps the components that the templates name in the executable's link.
  static void LinkComponents();

  // Sets every tile, room and door template of the builder, and the hero.
  // False when a template could not be loaded (each missing one is logged).
  static bool Equip(coDungeonImplementorDinky& builder, engine::GameObject* hero);
  // Fills the decorator's furniture lists.
  static bool Furnish(coDungeonDecoratorDinky& decorator);

  // A "Dungeon" object with the generator settings, the builder, the
  // decorator, the dungeon manager (its exit and boss room lists holding the
  // installed rooms) and the build driver, all wired; and a hero tagged
  // "Player". The world files are read, which hands the exit and boss room to
  // the builder. None when a template is missing.
  static engine::GameObject* MakeDungeon();
  // The same components, wired alike, on an object of a scene, with `hero` as
  // the builder's hero. False when a template is missing.
  static bool EquipDungeon(engine::GameObject& dungeon, engine::GameObject* hero);
};

#pragma once

#include <cstdint>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/level/coDungeonDecoratorDinky.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"

// Builds the current campaign level of the dungeon manager: seeds the shared
// random source from the level's record, then generates and builds maps until
// one makes a complete level, changing the seed after every failed try and
// taking a room away after every fourth. The built level is furnished, doubled
// in size and gets the hero on its spawn point.
class csRuntimeGenerator : public engine::Behaviour {
  ENGINE_COMPONENT(csRuntimeGenerator, engine::Behaviour)

 public:
  static constexpr int32_t kMaxTries = 28;
  static constexpr float kLevelScale = 2.0f;

  csRuntimeGenerator();

  static void DeclareMessages(engine::MessageTable& table);
  static void DeclareFields(engine::FieldTable& fields);

  // Message "Initialize": takes the components of its own object and builds.
  void Initialize();
  // True when a level now stands. After the last failed try nothing of the
  // tries is left, the error is logged and the answer is false: there is no
  // level to start.
  bool GenerateRuntimeDungeon();

  // Whether the last build left a level, and how many tries it took (the
  // failed ones included).
  bool LevelBuilt() const { return levelBuilt_; }
  int32_t TriesTaken() const { return triesTaken_; }

  engine::Ref<coDungeonGenerator> dungeonGenerator;
  engine::Ref<coDungeonImplementorDinky> dungeonImplementor;
  engine::Ref<coDungeonDecoratorDinky> dungeonDecorator;
  int32_t seed = 0;
  bool debug = false;
  std::vector<engine::Color> colors;

 private:
  void ApplyLightmap(int32_t lightmap);
  void PutHeroOnSpawnPoint(int32_t failedTries);

  bool levelBuilt_ = false;
  int32_t triesTaken_ = 0;
};

#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// The enemy templates of the current level: one array per enemy group, in the
// level's group order, each holding its kinds' templates in order (none where
// a template was not found). The game-scene hub makes the enemy pool from it.
class DungeonLevelInfo : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonLevelInfo, engine::Behaviour)

 public:
  static inline std::vector<std::vector<engine::Ref<engine::GameObject>>> enemiesPrefabs;
};

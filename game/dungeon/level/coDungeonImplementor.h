#pragma once

#include "platform/engine/core/Behaviour.h"

// Turns the generated map of the level into placed pieces. The base builds
// nothing, so a level with only the base never counts as built.
class coDungeonImplementor : public engine::Behaviour {
  ENGINE_COMPONENT(coDungeonImplementor, engine::Behaviour)

 public:
  virtual bool ImplementDungeon() { return false; }
};

#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

// The stat-upgrade screen. Only the message the game-scene hub sends is here;
// spending the points comes with the store screens.
class StatUpgrade : public engine::Behaviour {
  ENGINE_COMPONENT(StatUpgrade, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  // The screen was opened at the end of a level.
  void IsEndLevel();
};

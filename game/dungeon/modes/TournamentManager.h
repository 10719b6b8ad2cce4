#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

// The tournaments on the object "Tournament". Only the message the game-scene
// hub sends is here; the runs come with the tournament mode.
class TournamentManager : public engine::Behaviour {
  ENGINE_COMPONENT(TournamentManager, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  void Init();
};

#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

// The game's side of the outside tournament service. Launching does nothing
// here: a run begins only when the service calls the tournament manager.
class TournamentServiceManager : public engine::Behaviour {
  ENGINE_COMPONENT(TournamentServiceManager, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // The winner of a run; nothing sets it.
  std::string m_winnerId;

  static void LaunchTournamentGame();
};

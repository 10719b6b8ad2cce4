/*
 * Queues the tournament service's calls into the game on answers_, so an entry point runs from the
 * main loop and not inside the driver's call. An entry point that was not set produces a warning
 * instead of a call.
 */
#include "platform/services/tournament/LocalTournamentService.h"

#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/services/ServiceSlot.h"

namespace services {

TournamentService& TournamentService::Current() {
  return CurrentService<TournamentService, LocalTournamentService>();
}

void TournamentService::Install(std::unique_ptr<TournamentService> service) {
  InstallService<TournamentService>(std::move(service));
}

namespace {

void Missing(const char* entry) {
  engine::Debug::LogWarning(std::string("The tournament service called ") + entry +
                            ", but the game set no entry point for it");
}

}  // namespace

void LocalTournamentService::CallTournamentStart() {
  answers_.Answer([this] {
    // Looked up when the queued call runs, so entry points set after CallTournamentStart still
    // count. The test also matters because calling an empty std::function throws.
    if (entryPoints_.tournamentStart) {
      entryPoints_.tournamentStart();
    } else {
      Missing("TournamentStart");
    }
  });
}

void LocalTournamentService::CallGiveRewards(int32_t position) {
  answers_.Answer([this, position] {
    if (entryPoints_.giveRewards) {
      entryPoints_.giveRewards(position);
    } else {
      Missing("GiveRewards");
    }
  });
}

void LocalTournamentService::CallTournamentReset() {
  answers_.Answer([this] {
    if (entryPoints_.tournamentReset) {
      entryPoints_.tournamentReset();
    } else {
      Missing("TournamentReset");
    }
  });
}

}  // namespace services

#pragma once

#include <cstdint>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/tournament/TournamentService.h"

namespace services {

// Launch only counts. A driver (a test, a command) makes the service call in:
// each call reaches the entry point on the main loop, in a later frame.
class LocalTournamentService : public TournamentService {
 public:
  void LaunchTournamentGame() override { ++launches_; }
  void SetEntryPoints(EntryPoints entryPoints) override { entryPoints_ = std::move(entryPoints); }

  // ---- the driver ----
  void CallTournamentStart();
  void CallGiveRewards(int32_t position);
  void CallTournamentReset();

  int launches() const { return launches_; }

 private:
  EntryPoints entryPoints_;
  int launches_ = 0;
  Answerer answers_;
};

}  // namespace services

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace services {

// The outside tournament service. Launching does nothing in this configuration:
// a run begins only when the service calls the game's entry points.
class TournamentService {
 public:
  struct EntryPoints {
    std::function<void()> tournamentStart;
    // The player's final position, from 0.
    std::function<void(int32_t)> giveRewards;
    std::function<void()> tournamentReset;
  };

  virtual ~TournamentService() = default;

  static TournamentService& Current();
  static void Install(std::unique_ptr<TournamentService> service);

  virtual void LaunchTournamentGame() = 0;
  // Where the service calls in; set by the game's tournament flow.
  virtual void SetEntryPoints(EntryPoints entryPoints) = 0;
};

}  // namespace services

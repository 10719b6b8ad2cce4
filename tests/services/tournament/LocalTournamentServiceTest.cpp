/*
 * Checks that launching the tournament is merely counted, and that the driver's calls reach the
 * game's entry points a frame later, in call order.
 */
#include "platform/services/tournament/LocalTournamentService.h"

#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LocalTournament = testing_support::RuntimeFixture;

TEST_F(LocalTournament, LaunchDoesNothingAndTheDriverCallsInLater) {
  services::LocalTournamentService service;
  std::vector<std::string> called;
  service.SetEntryPoints(
      {[&] { called.push_back("start"); },
       [&](int32_t position) { called.push_back("pay " + std::to_string(position)); },
       [&] { called.push_back("reset"); }});
  services::TournamentService::EntryPoints none;
  service.LaunchTournamentGame();
  StepFrames(2);
  EXPECT_EQ(service.launches(), 1);
  EXPECT_THAT(called, IsEmpty());
  service.CallTournamentStart();
  service.CallGiveRewards(2);
  service.CallTournamentReset();
  // The three calls are queued at this point; the next step runs them, and the position 2 arrives
  // as "pay 2".
  EXPECT_THAT(called, IsEmpty());
  StepFrames(1);
  EXPECT_THAT(called, ElementsAre("start", "pay 2", "reset"));
  // No entry point set: a warning, nothing else.
  service.SetEntryPoints(none);
  service.CallTournamentStart();
  StepFrames(1);
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace

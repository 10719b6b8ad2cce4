/*
 * Checks the clock that DateTimeServerU keeps: a base time plus real time, where a successful sync
 * replaces the base with the server's date. SyncTime starts a request, syncing() stays true until
 * it ends, and onSyncTime then reports success or failure once. One sync runs at a time, and a
 * failed or stopped one must leave the clock usable and let the next one start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "tests/utility/time/ServerClockFixture.h"
#include "utility/DebugU.h"
#include "utility/RoutineHost.h"
#include "utility/time/DateTimeServerU.h"

namespace utility_test {
namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using Brumel::DateTimeServerU;
using Brumel::DebugU;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records each outcome the event reports, in order, so that a missing or doubled event shows.
class ServerClock : public ServerClockFixture {
 protected:
  ServerClock() {
    DateTimeServerU::onSyncTime.Add([this](bool success) { raised.push_back(success); });
  }

  std::vector<bool> raised;
};

TEST_F(ServerClock, BeforeAnySyncItFollowsRealTimeEvenWhilePaused) {
  // Scaled time stands still from here on, while real time goes on.
  engine::Time::set_timeScale(0.0f);
  StepSeconds(5.0, 0.5);
  // The base is the device's time at first use; real time since start-up is added.
  EXPECT_EQ(DateTimeServerU::Now(), DateTime(2026, 1, 1, 0, 0, 10));
  StepSeconds(20.0, 0.5);
  // Real time is now 25 seconds, added to the unchanged base of 00:00:05.
  EXPECT_EQ(DateTimeServerU::Now(), DateTime(2026, 1, 1, 0, 0, 30));
  EXPECT_EQ(DateTimeServerU::syncedTimeStamp(), DateTime(2026, 1, 1, 0, 0, 5));
  EXPECT_FALSE(DateTimeServerU::synced());
  EXPECT_FALSE(DateTimeServerU::syncing());
}

TEST_F(ServerClock, SyncMovesTheClockToTheServersTime) {
  // Two hours ahead of UTC, so the server's 12:00 GMT becomes 14:00 local, the form in which the
  // base is kept.
  clock().SetLocalOffsetTicks(TimeSpan(2, 0, 0).Ticks());
  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT", 200, 2);
  DateTimeServerU::SyncTime();
  EXPECT_TRUE(DateTimeServerU::syncing());
  StepFrames(2);
  EXPECT_TRUE(DateTimeServerU::syncing());
  EXPECT_THAT(raised, IsEmpty());
  // One more frame, half a second long, brings in the answer that was delayed by two.
  StepSeconds(0.5, 0.5);

  EXPECT_TRUE(DateTimeServerU::synced());
  EXPECT_FALSE(DateTimeServerU::syncing());
  EXPECT_THAT(raised, ElementsAre(true));
  EXPECT_EQ(DateTimeServerU::syncedTimeStamp(), DateTime(2026, 3, 14, 14, 0, 0));
  // Real time is counted afresh from the sync; otherwise the time before it would be added to the
  // server's date.
  EXPECT_FLOAT_EQ(DateTimeServerU::realAppTime(), 0.0f);
  StepSeconds(90.0, 0.5);
  EXPECT_EQ(DateTimeServerU::Now(), DateTime(2026, 3, 14, 14, 1, 30));
  EXPECT_EQ(DateTimeServerU::UtcNow(), DateTime(2026, 3, 14, 12, 1, 30));
  EXPECT_EQ(DateTimeServerU::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ServerClock, DefaultAddressesAreTheSecureSettingsInOrder) {
  DateTimeServerU::SyncTime();
  StepFrames(1);
  // No answer is set for either address, so both fail, and both are asked within one frame.
  EXPECT_THAT(fake_->requested(), ElementsAre(First(), Second()));
  EXPECT_EQ(First().rfind("https://", 0), 0u);
  EXPECT_EQ(Second().rfind("https://", 0), 0u);
  EXPECT_NE(First(), Second());
}

TEST_F(ServerClock, SyncUnderWayRefusesAnother) {
  fake_->NeverAnswer(First());
  DateTimeServerU::SyncTime();
  // Refused in silence while the debug switch is off. The other overload, called below with the
  // switch on, is refused with a warning.
  DateTimeServerU::SyncTime({"https://other.example/"});
  EXPECT_THAT(Warnings(), IsEmpty());
  DebugU::set_enabled(true);
  ClearLog();
  DateTimeServerU::SyncTime(nullptr, {"https://other.example/"});
  StepFrames(3);
  EXPECT_THAT(Warnings(), ElementsAre("[DateTimeServerU] already in sync;"));
  EXPECT_THAT(fake_->requested(), ElementsAre(First()));
  EXPECT_TRUE(DateTimeServerU::syncing());
  EXPECT_THAT(raised, IsEmpty());
}

TEST_F(ServerClock, AStoppedSyncEndsAsAFailureAndAllowsAnother) {
  fake_->NeverAnswer(First());
  DateTimeServerU::SyncTime();
  StepFrames(2);
  ASSERT_TRUE(DateTimeServerU::syncing());
  // Stops the routine by its tag, from outside and before any answer. If syncing() stayed true
  // after that, later syncs would be refused.
  Brumel::RoutineHost::StopRoutine("getServerTime");
  StepFrames(1);
  EXPECT_FALSE(DateTimeServerU::syncing());
  EXPECT_THAT(raised, ElementsAre(false));
  EXPECT_EQ(engine::GameObject::Find("_RoutineHost/getServerTime"), nullptr);

  // Lifts the rule that this address never answers, so that it can now give a date.
  fake_->Forget(First());
  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT");
  DateTimeServerU::SyncTime();
  StepFrames(2);
  EXPECT_THAT(raised, ElementsAre(false, true));
  EXPECT_TRUE(DateTimeServerU::synced());
}

TEST_F(ServerClock, FailedSyncKeepsTheBaseAndAllowsAnother) {
  // The date itself is valid and only the status 500 rules it out. The second address answers
  // without a date header.
  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT", 500);
  fake_->AnswerOk(Second(), "no date here");
  DateTimeServerU::SyncTime();
  StepSeconds(1.0, 0.5);
  EXPECT_THAT(raised, ElementsAre(false));
  EXPECT_FALSE(DateTimeServerU::synced());
  EXPECT_FALSE(DateTimeServerU::syncing());
  EXPECT_EQ(DateTimeServerU::Now(), DateTime(2026, 1, 1, 0, 0, 1));

  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT");
  DateTimeServerU::SyncTime();
  StepFrames(1);
  EXPECT_THAT(raised, ElementsAre(false, true));
  EXPECT_TRUE(DateTimeServerU::synced());
}

TEST_F(ServerClock, ErrorInsideTheRequestEndsTheSyncAsAFailure) {
  // The error arises while the request is being started. It must end the sync like any other
  // failure and not leave it under way.
  fake_->FailToStart(First(), "transfer refused");
  DateTimeServerU::SyncTime();
  StepFrames(1);
  EXPECT_FALSE(DateTimeServerU::syncing());
  EXPECT_THAT(raised, ElementsAre(false));

  fake_->Forget(First());
  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT");
  DateTimeServerU::SyncTime();
  StepFrames(1);
  EXPECT_TRUE(DateTimeServerU::synced());
  EXPECT_THAT(raised, ElementsAre(false, true));
}

TEST_F(ServerClock, LaterSyncReplacesTheBase) {
  AnswerDate(First(), "Sat, 14 Mar 2026 12:00:00 GMT");
  DateTimeServerU::SyncTime();
  StepFrames(1);
  AnswerDate(First(), "Sun, 15 Mar 2026 08:00:00 GMT");
  DateTimeServerU::SyncTime();
  StepFrames(1);
  EXPECT_EQ(DateTimeServerU::syncedTimeStamp(), DateTime(2026, 3, 15, 8, 0, 0));
}

}  // namespace
}  // namespace utility_test

/*
 * Checks a single timer without a manager: tests move the fixture's clock and pass the resulting
 * server time to OnUpdate themselves, along with whether that clock is synchronised. The visible
 * value is a stored number plus the steps regained since a time stamp, and reaching the maximum
 * folds the steps into the stored number. Most tests spend units, advance, tick, then compare
 * value, stamp, remaining time and the changes recorded from onValueChange. The rest cover what is
 * saved to and loaded from PlayerPrefs, including damaged or absent entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/time/DateTimeServerU.h"
#include "utility/timers/DataSaveLocation.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerOptions.h"

namespace utility_test {
namespace {

using base::DateTime;
using base::TimeSpan;
using Brumel::DataSaveLocation;
using Brumel::DateTimeServerU;
using Brumel::DebugU;
using Brumel::Game::GameTimer;
using Brumel::Game::GameTimerOptions;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Zero sets no option flag, so additions are not clamped, ticks need no synchronised clock, and
// changes are not saved automatically.
constexpr auto kNoOptions = static_cast<GameTimerOptions>(0);

TimeSpan Seconds(int64_t seconds) {
  return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

class GameTimerTest : public testing_support::RuntimeFixture {
 protected:
  // A timer on an object of its own, initialised, with its changes recorded.
  GameTimer* MakeTimer(const std::string& id, int64_t intervalSeconds, int32_t maxValue,
                       GameTimerOptions options = kNoOptions) {
    GameTimer* timer = engine::GameObject::Create(id)->AddComponent<GameTimer>();
    timer->Init(id, Seconds(intervalSeconds), maxValue, options);
    // Attached after Init, so the list holds only changes made from then on. The handler refers to
    // the fixture, which must outlive any use of the timer.
    timer->onValueChange.Add([this](int32_t change) { changes.push_back(change); });
    return timer;
  }

  // The server clock's time after `seconds` more of real time.
  DateTime Advance(double seconds) {
    // Only the clock moves; no frame is run, so a timer sees the new time when a test passes it to
    // OnUpdate.
    clock().Advance(seconds);
    return DateTimeServerU::UtcNow();
  }

  // A timer that was full and spent `spent` units at the current time.
  GameTimer* Spent(const std::string& id, int64_t intervalSeconds, int32_t maxValue, int32_t spent,
                   GameTimerOptions options = kNoOptions) {
    GameTimer* timer = MakeTimer(id, intervalSeconds, maxValue, options);
    // A timer with no saved state starts full, so this spend takes it from the maximum to maxValue
    // - spent and stamps the current time. The clear then hides the spend from the test's
    // expectations.
    timer->Add(-spent);
    changes.clear();
    return timer;
  }

  std::vector<int32_t> changes;
};

TEST_F(GameTimerTest, ANewTimerStartsFullAndItsTicksChangeNothing) {
  GameTimer* timer = MakeTimer("lives", 60, 2);
  EXPECT_EQ(timer->value(), 2);
  EXPECT_EQ(timer->lostValueTimeStamp(), DateTimeServerU::UtcNow());

  // Sixty intervals have passed, but a full timer has nothing to regain.
  timer->OnUpdate(Advance(3600), true);

  EXPECT_EQ(timer->value(), 2);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GameTimerTest, SpendingFromFullStartsTheIntervalsAndAWholeIntervalRefills) {
  GameTimer* timer = MakeTimer("lives", 60, 2);
  // Advancing before the spend separates the stamp made by Init from the one made by the spend, so
  // the check shows that spending from full restarts the intervals.
  const DateTime spentAt = Advance(5);
  timer->Add(-1);
  EXPECT_EQ(timer->lostValueTimeStamp(), spentAt);
  EXPECT_EQ(timer->value(), 1);

  timer->OnUpdate(Advance(59), true);
  EXPECT_EQ(timer->value(), 1);
  // The remaining time counts down to 0 instead of 1: with 59 of 60 s gone it is 60 - 59 - 1 = 0,
  // although the step has not yet come.
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());

  const DateTime filledAt = Advance(1);
  timer->OnUpdate(filledAt, true);
  EXPECT_EQ(timer->value(), 2);
  // Filling moves the stamp to the tick's own time.
  EXPECT_EQ(timer->lostValueTimeStamp(), filledAt);
  // Spent, then filled: the fill itself changes the value by nothing beyond
  // the step that was already counted.
  EXPECT_THAT(changes, ElementsAre(-1, 0));
}

TEST_F(GameTimerTest, TicksCountWholeIntervalsTimesTheMultiplierAndTheSecondsToTheNextStep) {
  GameTimer* timer = Spent("energy", 60, 10, 10);
  timer->set_intervalMultiplier(2);

  // 150 s hold two whole intervals, worth 2 * 2 = 4 units. The third interval is 30 s old, so 60 -
  // 30 - 1 = 29 s remain.
  timer->OnUpdate(Advance(150), true);

  EXPECT_EQ(timer->value(), 4);
  EXPECT_EQ(timer->remainingSpan(), Seconds(29));
  // Only the fill changes the stored value.
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GameTimerTest, ASpendWhileRefillingKeepsTheStampAndTheStepsRegained) {
  GameTimer* timer = Spent("energy", 60, 5, 3);
  const DateTime stamp = timer->lostValueTimeStamp();
  timer->OnUpdate(Advance(61), true);
  ASSERT_EQ(timer->value(), 3);

  // The stored value drops from 2 to 1 and the one regained step still counts, giving 2. Moving
  // the stamp here would throw away the second already spent on the next interval.
  timer->Add(-1);

  EXPECT_EQ(timer->lostValueTimeStamp(), stamp);
  EXPECT_EQ(timer->value(), 2);
}

// One option set, with the value expected after an addition that passes the maximum.
struct ReachMaxCase {
  const char* name;
  GameTimerOptions options;
  int32_t storedAfter;
};

class GameTimerReachingMax : public GameTimerTest,
                             public ::testing::WithParamInterface<ReachMaxCase> {};

// The stored 0 plus one regained step plus the 2 added makes 3, above the maximum of 2. Unclamped
// it stays 3; ForceMax cuts it to 2.
TEST_P(GameTimerReachingMax, AnAdditionThatReachesTheMaximumTakesInTheRegainedSteps) {
  GameTimer* timer = Spent("match", 60, 2, 2, GetParam().options);
  timer->OnUpdate(Advance(60), true);
  ASSERT_EQ(timer->value(), 1);
  const DateTime addedAt = Advance(10);

  timer->Add(2);

  EXPECT_EQ(timer->value(), GetParam().storedAfter);
  EXPECT_EQ(timer->lostValueTimeStamp(), addedAt);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());
  // The reported change is the amount asked for, 2, even when ForceMax lets the value rise by only
  // 1.
  EXPECT_THAT(changes, ElementsAre(2));
  // Full (or above): ticks leave it alone.
  timer->OnUpdate(Advance(600), true);
  EXPECT_EQ(timer->value(), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Options, GameTimerReachingMax,
                         ::testing::Values(ReachMaxCase{"Unclamped", kNoOptions, 3},
                                           ReachMaxCase{"ForceMax", GameTimerOptions::ForceMax, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OnlineCase {
  const char* name;
  bool synced;
  int32_t valueAfter;
};

class GameTimerOnlyOnline : public GameTimerTest,
                            public ::testing::WithParamInterface<OnlineCase> {};

// Both cases first tick with a synchronised clock to reach 1, then differ only in the flag.
// Unsynchronised, the timer keeps that 1 instead of dropping the step it had; synchronised, 180 s
// give three steps and fill it.
TEST_P(GameTimerOnlyOnline, StandsStillUntilTheServerClockIsSynchronised) {
  GameTimer* timer = Spent("freeChest", 60, 3, 3, GameTimerOptions::OnlyOnline);
  timer->OnUpdate(Advance(60), true);
  ASSERT_EQ(timer->value(), 1);

  timer->OnUpdate(Advance(120), GetParam().synced);

  EXPECT_EQ(timer->value(), GetParam().valueAfter);
}

INSTANTIATE_TEST_SUITE_P(Clock, GameTimerOnlyOnline,
                         ::testing::Values(OnlineCase{"NotSynced", false, 1},
                                           OnlineCase{"Synced", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTimerTest, TimersThatAreNotOnlineOnlyTickWithoutASynchronisedClock) {
  GameTimer* timer = Spent("energy", 60, 3, 3);
  timer->OnUpdate(Advance(120), false);
  EXPECT_EQ(timer->value(), 2);
}

// How far before the stamp the tick's time lies, the units per interval, and the seconds then
// expected until the next step.
struct EarlyNowCase {
  int64_t secondsBeforeStamp;
  int32_t multiplier;
  int64_t secondsToNextStep;
};

class GameTimerNowBeforeStamp : public GameTimerTest,
                                public ::testing::WithParamInterface<EarlyNowCase> {};

// A clock that went back never takes units away: nothing is regained until the
// stamp has been reached, and the next step comes a whole interval after it.
TEST_P(GameTimerNowBeforeStamp, RegainsNothingAndNeverDropsBelowTheStoredValue) {
  GameTimer* timer = Spent("energy", 60, 5, 3);
  timer->set_intervalMultiplier(GetParam().multiplier);
  timer->OnUpdate(Advance(60), true);
  // Makes sure a step has been regained, so that the later value of 2 proves the tick took it back
  // out of the count.
  ASSERT_GT(timer->value(), 2);

  timer->OnUpdate(timer->lostValueTimeStamp() - Seconds(GetParam().secondsBeforeStamp), true);

  EXPECT_EQ(timer->value(), 2);
  EXPECT_EQ(timer->remainingSpan(), Seconds(GetParam().secondsToNextStep));
  EXPECT_THAT(changes, IsEmpty());
}

// The expected wait is the distance back to the stamp plus 59, for example 70 + 59 = 129. The 30 s
// row stays within one interval and the others go beyond one, where a negative count of whole
// intervals could take units away. The last row shows that the multiplier leaves the wait
// unchanged.
INSTANTIATE_TEST_SUITE_P(Offsets, GameTimerNowBeforeStamp,
                         ::testing::Values(EarlyNowCase{30, 1, 89}, EarlyNowCase{70, 1, 129},
                                           EarlyNowCase{3600, 1, 3659}, EarlyNowCase{70, 2, 129}),
                         [](const auto& info) {
                           // These strings become part of the test names, which must be unique and
                           // made of letters, digits or underscores: 30 and 1 give 30sTimes1.
                           return std::to_string(info.param.secondsBeforeStamp) + "sTimes" +
                                  std::to_string(info.param.multiplier);
                         });

TEST_F(GameTimerTest, AFillFromACappedStepCountReportsAChangeThatDoesNotWrap) {
  GameTimer* timer = Spent("energy", 1, 9, 4);
  // More seconds than an int counts: the steps regained stop at its largest.
  timer->OnUpdate(Advance(3.0e9), true);
  EXPECT_EQ(timer->value(), 9);
  // The stored value was 5 of 9, yet the listener receives the largest int32_t: with a capped step
  // count the reported change is held at the type's limit.
  EXPECT_THAT(changes, ElementsAre(std::numeric_limits<int32_t>::max()));
}

// Five intervals at -1 each would lead from 2 down to -3; the value stays at 2 instead.
TEST_F(GameTimerTest, ANegativeMultiplierRegainsNothing) {
  GameTimer* timer = Spent("energy", 60, 5, 3);
  timer->set_intervalMultiplier(-1);
  timer->OnUpdate(Advance(300), true);
  EXPECT_EQ(timer->value(), 2);
}

TEST_F(GameTimerTest, AnIntervalUnderOneSecondRegainsNothingAndDoesNotFault) {
  GameTimer* timer = engine::GameObject::Create("t")->AddComponent<GameTimer>();
  // Init is called directly because MakeTimer takes whole seconds. Thirty seconds hold sixty of
  // these intervals, yet none is counted, so the value stays 3 - 2 = 1.
  timer->Init("t", TimeSpan::FromMilliseconds(500), 3, kNoOptions);
  timer->Add(-2);
  timer->OnUpdate(Advance(30), true);
  EXPECT_EQ(timer->value(), 1);
}

TEST_F(GameTimerTest, SetAndAddAcceptValuesOutsideTheRange) {
  GameTimer* timer = MakeTimer("energy", 60, 2);
  timer->Set(-3);
  EXPECT_EQ(timer->value(), -3);
  timer->Add(-1);
  EXPECT_EQ(timer->value(), -4);
  timer->Set(7);
  EXPECT_EQ(timer->value(), 7);
  // Each change is the new value minus the old: -3 - 2 = -5, then -1, then 7 - (-4) = 11.
  EXPECT_THAT(changes, ElementsAre(-5, -1, 11));
}

TEST_F(GameTimerTest, SetRestartsTheIntervalsAndDropsTheRegainedSteps) {
  GameTimer* timer = Spent("energy", 60, 5, 5);
  timer->OnUpdate(Advance(130), true);
  ASSERT_EQ(timer->value(), 2);
  const DateTime setAt = Advance(1);

  // The visible 2 consists only of regained steps. Set replaces the whole value, so the change is
  // 1 - 2 = -1, and the time to the next step reads zero until another tick works it out.
  timer->Set(1);

  EXPECT_EQ(timer->value(), 1);
  EXPECT_EQ(timer->lostValueTimeStamp(), setAt);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());
  EXPECT_THAT(changes, ElementsAre(-1));
}

TEST_F(GameTimerTest, FillRaisesTheValueToTheMaximumOnlyWhenBelowIt) {
  GameTimer* timer = Spent("energy", 60, 4, 4);
  timer->OnUpdate(Advance(60), true);
  timer->Fill();
  EXPECT_EQ(timer->value(), 4);
  // The change is measured from the visible value, which includes the regained step: 4 - 1 = 3,
  // not 4.
  EXPECT_THAT(changes, ElementsAre(3));

  // Set may go above the maximum, and Fill must not pull such a value back down.
  timer->Set(6);
  changes.clear();
  timer->Fill();
  EXPECT_EQ(timer->value(), 6);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GameTimerTest, AddDoesNothingForZeroOrBeforeInit) {
  GameTimer* timer = MakeTimer("energy", 60, 2);
  timer->Add(0);
  GameTimer* fresh = engine::GameObject::Create("fresh")->AddComponent<GameTimer>();
  fresh->onValueChange.Add([this](int32_t change) { changes.push_back(change); });
  // Without Init the maximum is still unset, so the call leaves the value at 0 and tells no
  // listener.
  fresh->Add(-1);
  EXPECT_EQ(fresh->value(), 0);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GameTimerTest, InitTwiceKeepsTheFirstIdAndOptions) {
  DebugU::set_enabled(true);
  ClearLog();
  GameTimer* timer = MakeTimer("match", 60, 2);
  EXPECT_THAT(Logged(), ElementsAre("[GameTimer<match>] initialized;"));

  // The second call returns the same timer, so calls can be chained either way. Its warning
  // carries the rejected id, while the timer keeps the first one.
  EXPECT_EQ(timer->Init("other", Seconds(1), 9,
                        GameTimerOptions::ForceMax | GameTimerOptions::AutoSaveData),
            timer);

  EXPECT_THAT(Warnings(), ElementsAre("[GameTimer<other>] is already initialized;"));
  EXPECT_EQ(timer->id(), "match");
  EXPECT_EQ(timer->maxValue(), 2);
  // 2 + 5 = 7 goes past the maximum, so ForceMax was not taken over, and the absent keys show the
  // same for AutoSaveData.
  timer->Add(5);
  EXPECT_EQ(timer->value(), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("match_value"));
  EXPECT_FALSE(PlayerPrefs::HasKey("other_value"));
}

// Goes through the paths most likely to log: a repeated Init, a change that saves, and a tick that
// fills the timer.
TEST_F(GameTimerTest, WithTheDebugSwitchOffATimerWritesNothing) {
  GameTimer* timer = MakeTimer("match", 60, 2, GameTimerOptions::AutoSaveData);
  timer->Init("match", Seconds(60), 2, kNoOptions);
  timer->Add(-1);
  timer->OnUpdate(Advance(70), true);
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(GameTimerTest, AutoSaveWritesBothKeysOnEveryChange) {
  GameTimer* timer = MakeTimer("freeChest", 60, 2, GameTimerOptions::AutoSaveData);
  // Init alone saves nothing, even with AutoSaveData; the first write comes with the first change.
  EXPECT_FALSE(PlayerPrefs::HasKey("freeChest_value"));

  const DateTime spentAt = Advance(2);
  timer->Add(-2);
  // The fallback of -100 is a value the test does not store, so a missing key cannot pass for a
  // saved 0.
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -100), 0);
  EXPECT_EQ(PlayerPrefs::GetString("freeChest_lostValueStamp"), spentAt.ToString("o"));

  const DateTime setAt = Advance(3);
  timer->Set(1);
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -100), 1);
  EXPECT_EQ(PlayerPrefs::GetString("freeChest_lostValueStamp"), setAt.ToString("o"));

  timer->Fill();
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -100), 2);
}

TEST_F(GameTimerTest, WithoutAutoSaveOnlySaveDataWritesAndTheRegainedStepsAreNotSaved) {
  GameTimer* timer = Spent("freeChest", 60, 3, 3);
  timer->OnUpdate(Advance(60), true);
  EXPECT_FALSE(PlayerPrefs::HasKey("freeChest_value"));
  EXPECT_FALSE(PlayerPrefs::HasKey("freeChest_lostValueStamp"));

  // The visible value is 1, but the stored 0 is written together with the stamp. The step can be
  // worked out again from that stamp; saving 1 as well would count it twice after loading.
  timer->SaveData();

  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -100), 0);
  EXPECT_EQ(PlayerPrefs::GetString("freeChest_lostValueStamp"),
            timer->lostValueTimeStamp().ToString("o"));
}

TEST_F(GameTimerTest, AnUndefinedSaveLocationNeitherSavesNorLoads) {
  PlayerPrefs::SetInt("nowhere_value", 0);
  GameTimer* timer = engine::GameObject::Create("nowhere")->AddComponent<GameTimer>();
  timer->Init("nowhere", Seconds(60), 2, GameTimerOptions::AutoSaveData,
              DataSaveLocation::UNDEFINED);
  EXPECT_EQ(timer->value(), 0);
  // AutoSaveData would normally write on this change. The planted 0 stays as it was and no stamp
  // appears, because this location has nowhere to write to.
  timer->Set(1);
  EXPECT_EQ(PlayerPrefs::GetInt("nowhere_value", -100), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("nowhere_lostValueStamp"));
}

TEST_F(GameTimerTest, ASavedStateReadsBackExactlyAndGoesOnRefilling) {
  GameTimer* first = Spent("freeChest", 60, 3, 3);
  Advance(0.25);
  // Still below the maximum, so the stamp stays at the original spend and the quarter second
  // already passed is kept.
  first->Add(1);
  first->SaveData();

  GameTimer* second = MakeTimer("freeChest", 60, 3);
  EXPECT_EQ(second->lostValueTimeStamp().Ticks(), first->lostValueTimeStamp().Ticks());
  EXPECT_EQ(second->value(), 1);
  // 125.25 s since the stamp give two steps, which added to the loaded 1 fill the second timer to
  // 3.
  second->OnUpdate(Advance(125), true);
  EXPECT_EQ(second->value(), 3);
}

// A saved stamp as text, with the value and the wait expected from a tick at the test's start.
struct StampCase {
  const char* name;
  const char* text;  // written 150 s before the test's start, or unreadable
  int32_t valueAfterTick;
  int64_t secondsToNextStep;
};

class GameTimerSavedStamp : public GameTimerTest,
                            public ::testing::WithParamInterface<StampCase> {};

// The test's clock starts at 2026-01-01 00:00:00 UTC, with the device on UTC.
TEST_P(GameTimerSavedStamp, IsReadInEveryFormItWasWrittenInAndOtherwiseCountsAsNow) {
  PlayerPrefs::SetInt("chest_value", 0);
  // A null text leaves the key unset, so the case covers a value saved without any stamp.
  if (GetParam().text != nullptr) PlayerPrefs::SetString("chest_lostValueStamp", GetParam().text);

  GameTimer* timer = MakeTimer("chest", 60, 5);
  timer->OnUpdate(DateTimeServerU::UtcNow(), true);

  EXPECT_EQ(timer->value(), GetParam().valueAfterTick);
  EXPECT_EQ(timer->remainingSpan(), Seconds(GetParam().secondsToNextStep));
}

// The first three texts name the same instant; the offset form is 01:57:30 less two hours. 150 s
// with a 60 s interval give 2 steps and 29 s to go. A stamp that is not accepted counts as now,
// giving no steps and a wait of 60 - 0 - 1 = 59.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameTimerSavedStamp,
    ::testing::Values(StampCase{"Iso", "2025-12-31T23:57:30.0000000Z", 2, 29},
                      StampCase{"IsoWithOffset", "2026-01-01T01:57:30+02:00", 2, 29},
                      StampCase{"EarlierGeneralForm", "12/31/2025 23:57:30", 2, 29},
                      StampCase{"Missing", nullptr, 0, 59}, StampCase{"Empty", "", 0, 59},
                      StampCase{"OtherCulture", "31.12.2025 23:57:30", 0, 59},
                      StampCase{"Garbage", "yesterday", 0, 59}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTimerTest, StepsBeyondTheIntRangeStillFillTheTimer) {
  PlayerPrefs::SetInt("chest_value", 1);
  // About four billion one-second intervals lie between this stamp and the test's start, beyond
  // int32_t even before the multiplier of 1000. The timer must still end up exactly full, not at a
  // wrapped or negative value.
  PlayerPrefs::SetString("chest_lostValueStamp", "1900-01-01T00:00:00Z");
  GameTimer* timer = MakeTimer("chest", 1, 5);
  timer->set_intervalMultiplier(1000);

  timer->OnUpdate(DateTimeServerU::UtcNow(), true);

  EXPECT_EQ(timer->value(), 5);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());
}

TEST_F(GameTimerTest, AMissingValueReadsAsTheMaximum) {
  // The stamp alone is an hour old, but with no saved value there is nothing to refill and the
  // timer starts at its maximum of 4.
  PlayerPrefs::SetString("chest_lostValueStamp", "2025-12-31T23:00:00.0000000Z");
  GameTimer* timer = MakeTimer("chest", 60, 4);
  EXPECT_EQ(timer->value(), 4);
}

}  // namespace
}  // namespace utility_test

/*
 * Checks the hand-driven clock and its installation as the process-wide calendar.
 */
#include "platform/base/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualClock, AdvancesRealTimeAndCalendarTogether) {
  base::VirtualClock clock;
  clock.Advance(1.5);
  EXPECT_DOUBLE_EQ(clock.Seconds(), 1.5);
  // A tick is 100 nanoseconds, so 1.5 seconds are 15,000,000 ticks.
  EXPECT_EQ(clock.UtcTicks(), base::VirtualClock::kDefaultStartTicks + 15'000'000);
}

TEST(CurrentCalendar, IsTheInstalledClockUntilRemoved) {
  base::VirtualClock clock;
  base::SetCurrentCalendar(&clock);
  EXPECT_EQ(&base::CurrentCalendar(), &clock);
  base::SetCurrentCalendar(nullptr);
  EXPECT_NE(&base::CurrentCalendar(), &clock);
}

}  // namespace

/*
 * Checks base::TimeSpan by exact tick counts, with 10,000 ticks to the millisecond. Three tables
 * feed parameterized tests for the components, the From functions and the text form; a row is one
 * case and fails on its own. The plain tests cover totals, constructors and arithmetic. Both ends
 * of the int64_t range come up throughout, since a sign change or an addition there has no valid
 * result.
 */
#include "platform/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/base/Errors.h"

namespace {

using base::TimeSpan;

// Expected parts of one tick count. Every part carries the sign, so a negative span has no
// positive remainder anywhere.
struct ComponentCase {
  int64_t ticks;
  int days, hours, minutes, seconds, milliseconds;
};

class TimeSpanComponents : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(TimeSpanComponents, AreTruncatedTowardZeroWithTheSpansSign) {
  const ComponentCase& c = GetParam();
  const TimeSpan span(c.ticks);
  EXPECT_EQ(span.Days(), c.days);
  EXPECT_EQ(span.Hours(), c.hours);
  EXPECT_EQ(span.Minutes(), c.minutes);
  EXPECT_EQ(span.Seconds(), c.seconds);
  EXPECT_EQ(span.Milliseconds(), c.milliseconds);
}

// The fourth row ends in 9'999 ticks, one short of a millisecond, and must truncate to 0 rather
// than round to 1. The last row is the largest span there is.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeSpanComponents,
    ::testing::Values(ComponentCase{0, 0, 0, 0, 0, 0},
                      // 3725.9 s: the hour is a component of its own, not part of the minutes.
                      ComponentCase{37'259'000'000, 0, 1, 2, 5, 900},
                      ComponentCase{-37'259'000'000, 0, -1, -2, -5, -900},
                      ComponentCase{TimeSpan::TicksPerDay * 3 + TimeSpan::TicksPerHour * 23 + 9'999,
                                    3, 23, 0, 0, 0},
                      ComponentCase{INT64_MAX, 10'675'199, 2, 48, 5, 477}));

// 90 s and 500 ms make 90.5 s. Unlike Seconds(), which would give 30 here, a total holds the whole
// span in one unit.
TEST(TimeSpan, TotalsAreExactFractionsOfTheTicks) {
  const TimeSpan span(TimeSpan::TicksPerSecond * 90 + TimeSpan::TicksPerMillisecond * 500);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90.5);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90.5 / 60);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 90'500.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  // Whole seconds survive truncation of the total for every count, as the
  // refilling timers rely on.
  for (int64_t s : {1LL, 59LL, 60LL, 61LL, 3599LL, 86'400LL, 123'456'789LL}) {
    // The cast drops the fraction, so a total that came out a hair below 61 would turn into 60.
    EXPECT_EQ(static_cast<int64_t>(TimeSpan(s * TimeSpan::TicksPerSecond).TotalSeconds()), s) << s;
  }
}

struct FromCase {
  const char* unit;
  // A pointer to the factory under test, so that one table serves all the units.
  TimeSpan (*from)(double);
  double value;
  int64_t ticks;
};

class TimeSpanFrom : public ::testing::TestWithParam<FromCase> {};

TEST_P(TimeSpanFrom, RoundsToWholeMillisecondsHalfAwayFromZero) {
  EXPECT_EQ(GetParam().from(GetParam().value).Ticks(), GetParam().ticks) << GetParam().unit;
}

// Rounding happens in milliseconds, not ticks: 0.0004 s is 0.4 ms and becomes 0, while 0.0006 s
// becomes 1 ms or 10'000 ticks. The 2.5 ms rows tell half away from zero (3) from half to even
// (2).
INSTANTIATE_TEST_SUITE_P(
    Table, TimeSpanFrom,
    ::testing::Values(FromCase{"s", &TimeSpan::FromSeconds, 60, 600'000'000},
                      FromCase{"s", &TimeSpan::FromSeconds, 0.0004, 0},
                      FromCase{"s", &TimeSpan::FromSeconds, 0.0006, 10'000},
                      FromCase{"s", &TimeSpan::FromSeconds, -0.0006, -10'000},
                      FromCase{"ms", &TimeSpan::FromMilliseconds, 2.5, 30'000},
                      FromCase{"ms", &TimeSpan::FromMilliseconds, -2.5, -30'000},
                      FromCase{"min", &TimeSpan::FromMinutes, 1.5, 900'000'000},
                      FromCase{"h", &TimeSpan::FromHours, 2, 72'000'000'000},
                      FromCase{"d", &TimeSpan::FromDays, 0.5, 432'000'000'000}));

// NaN and overflow raise different exception types, and callers may tell them apart.
TEST(TimeSpan, FromRejectsNaNAndValuesBeyondTheRange) {
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e20), base::OverflowError);
  EXPECT_THROW(TimeSpan::FromDays(-1e20), base::OverflowError);
}

TEST(TimeSpan, ConstructorsAddTheirParts) {
  EXPECT_EQ(TimeSpan(1, 2, 3).Ticks(), 37'230'000'000);
  EXPECT_EQ(TimeSpan(1, 0, 0, 0, 5).Ticks(), TimeSpan::TicksPerDay + 50'000);
  // Parts may differ in sign and are summed before the result is judged: -60 s + 30 s = -30 s.
  EXPECT_EQ(TimeSpan(0, -1, 30).Ticks(), -30 * TimeSpan::TicksPerSecond);
  // The days alone are far beyond the 10'675'199 that fit. The constructor reports this as
  // std::out_of_range.
  EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), std::out_of_range);
}

TEST(TimeSpan, ArithmeticThrowsInsteadOfWrapping) {
  const TimeSpan a = TimeSpan::FromSeconds(5);
  const TimeSpan b = TimeSpan::FromSeconds(7);
  EXPECT_EQ((a - b).Ticks(), -2 * TimeSpan::TicksPerSecond);
  EXPECT_EQ((a + b).Ticks(), 12 * TimeSpan::TicksPerSecond);
  EXPECT_EQ((-a).Ticks(), -5 * TimeSpan::TicksPerSecond);
  EXPECT_EQ((a - b).Duration(), TimeSpan::FromSeconds(2));
  EXPECT_LT(a, b);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), base::OverflowError);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), base::OverflowError);
  // The range has one more negative value than positive, so MinValue has no counterpart.
  // Duration() meets the same limit because it would have to negate.
  EXPECT_THROW(TimeSpan::MinValue().Negate(), base::OverflowError);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), base::OverflowError);
}

struct TextCase {
  int64_t ticks;
  const char* text;
};

class TimeSpanText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimeSpanText, IsTheConstantForm) {
  EXPECT_EQ(TimeSpan(GetParam().ticks).ToString(), GetParam().text);
}

// Days and fraction appear only when they are not zero, and a fraction has seven digits, one tick
// being 0.0000001 s. The sign stands once, in front. INT64_MIN needs care when formatting, as its
// magnitude does not fit in int64_t.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeSpanText,
    ::testing::Values(TextCase{0, "00:00:00"}, TextCase{37'230'000'000, "01:02:03"},
                      TextCase{TimeSpan::TicksPerDay * 2 + 5 * TimeSpan::TicksPerSecond,
                               "2.00:00:05"},
                      TextCase{-(TimeSpan::TicksPerDay + 1), "-1.00:00:00.0000001"},
                      TextCase{15'000'000, "00:00:01.5000000"}, TextCase{-600'000'000, "-00:01:00"},
                      TextCase{INT64_MAX, "10675199.02:48:05.4775807"},
                      TextCase{INT64_MIN, "-10675199.02:48:05.4775808"}));

}  // namespace

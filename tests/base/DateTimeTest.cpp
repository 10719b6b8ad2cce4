/*
 * Checks base::DateTime, a count of 100-nanosecond ticks from the start of year 1 together with a
 * kind: UTC, local or unspecified. Tables cover the calendar parts, the additions, the day serials
 * and the text forms, mostly by comparing ticks. Equality ignores the kind, so tests that care
 * about it check it separately. Tests that need the current time or a local offset build on
 * CalendarTest, which puts a virtual clock in place of the process-wide calendar.
 */
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::DateTimeStyles;
using base::DayOfWeek;
using base::TimeSpan;

constexpr int64_t kHour = TimeSpan::TicksPerHour;

// Installs a virtual calendar for the test and removes it afterwards.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { base::SetCurrentCalendar(&clock_); }
  // The calendar is installed by address, so it must be removed before the fixture and its clock_
  // are destroyed.
  void TearDown() override { base::SetCurrentCalendar(nullptr); }
  base::VirtualClock clock_;
};

// One moment in both forms. The test reads the parts from the ticks and then rebuilds the ticks
// from the parts, so the ticks must be whole milliseconds, the finest unit that constructor takes.
struct PartsCase {
  int64_t ticks;
  int year, month, day, hour, minute, second, millisecond;
  DayOfWeek dayOfWeek;
  int dayOfYear;
};

class DateTimeParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(DateTimeParts, AreReadFromTheTicks) {
  const PartsCase& c = GetParam();
  const DateTime date(c.ticks);
  EXPECT_EQ(date.Year(), c.year);
  EXPECT_EQ(date.Month(), c.month);
  EXPECT_EQ(date.Day(), c.day);
  EXPECT_EQ(date.Hour(), c.hour);
  EXPECT_EQ(date.Minute(), c.minute);
  EXPECT_EQ(date.Second(), c.second);
  EXPECT_EQ(date.Millisecond(), c.millisecond);
  EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
  EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
  EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond).Ticks(),
            c.ticks);
}

// The rows sit around leap days: day 60 is 1 March in 1900 (31 + 28 + 1) but 29 February in 2000
// (31 + 29). The last row is the final whole millisecond of year 9999, 9,999 ticks before the end
// of the calendar.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeParts,
    ::testing::Values(
        PartsCase{0, 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        PartsCase{599'264'352'000'000'000, 1899, 12, 30, 0, 0, 0, 0, DayOfWeek::Saturday, 364},
        PartsCase{599'317'056'000'000'000, 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},
        PartsCase{630'873'792'000'000'000, 2000, 2, 29, 0, 0, 0, 0, DayOfWeek::Tuesday, 60},
        PartsCase{638'712'000'000'000'000, 2024, 12, 31, 0, 0, 0, 0, DayOfWeek::Tuesday, 366},
        PartsCase{629'197'085'770'000'000, 1994, 11, 6, 8, 49, 37, 0, DayOfWeek::Sunday, 310},
        PartsCase{base::VirtualClock::kDefaultStartTicks, 2026, 1, 1, 0, 0, 0, 0,
                  DayOfWeek::Thursday, 1},
        PartsCase{3'155'378'975'999'990'000, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday,
                  365}));

TEST(DateTime, RejectsDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // MaxTicks itself is still a valid date; the first value refused is one above it.
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
  // A century year is a leap year only when 400 divides it, which holds for 2000 and not for 1900.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, DateAndTimeOfDayKeepTheKind) {
  const DateTime moment(2026, 3, 4, 5, 6, 7, 8, DateTimeKind::Utc);
  EXPECT_EQ(moment.Date(), DateTime(2026, 3, 4));
  // The comparison above would pass with the wrong kind, so the kind needs its own check.
  EXPECT_EQ(moment.Date().Kind(), DateTimeKind::Utc);
  // The arguments are days, hours, minutes, seconds and milliseconds, so the leading 0 is the day
  // count.
  EXPECT_EQ(moment.TimeOfDay(), TimeSpan(0, 5, 6, 7, 8));
}

TEST(DateTime, ComparisonIgnoresTheKind) {
  const DateTime utc(1000, DateTimeKind::Utc);
  const DateTime local(1000, DateTimeKind::Local);
  // Equal ticks make equal dates even when one is UTC and the other local; no offset is applied
  // before comparing.
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, DateTime(1001));
  EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), TimeSpan::FromDays(1));
}

// The operation is a plain function pointer, which a lambda without captures converts to, so one
// table can hold different Add methods and operators.
struct AddCase {
  DateTime start;
  DateTime (*add)(const DateTime&);
  DateTime expected;
};

class DateTimeAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(DateTimeAdd, GivesTheCalendarResult) {
  const DateTime result = GetParam().add(GetParam().start);
  // A failure prints the round-trip form because its seven fraction digits show a difference of a
  // single tick.
  EXPECT_EQ(result.Ticks(), GetParam().expected.Ticks()) << result.ToString("o");
}

const DateTime kNoon(2026, 1, 1, 12, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeAdd,
    ::testing::Values(
        // Months keep the day where the month has it, else take its last day.
        AddCase{DateTime(2024, 1, 31), [](const DateTime& d) { return d.AddMonths(1); },
                DateTime(2024, 2, 29)},
        AddCase{DateTime(2023, 3, 31), [](const DateTime& d) { return d.AddMonths(-1); },
                DateTime(2023, 2, 28)},
        AddCase{DateTime(2024, 1, 15, 6, 0, 0), [](const DateTime& d) { return d.AddMonths(-13); },
                DateTime(2022, 12, 15, 6, 0, 0)},
        AddCase{DateTime(2024, 2, 29), [](const DateTime& d) { return d.AddYears(1); },
                DateTime(2025, 2, 28)},
        // The double forms work at millisecond resolution.
        AddCase{kNoon, [](const DateTime& d) { return d.AddSeconds(0.0004); }, kNoon},
        AddCase{kNoon, [](const DateTime& d) { return d.AddSeconds(0.0006); },
                DateTime(2026, 1, 1, 12, 0, 0, 1)},
        AddCase{kNoon, [](const DateTime& d) { return d.AddSeconds(-0.0006); },
                DateTime(2026, 1, 1, 11, 59, 59, 999)},
        AddCase{kNoon, [](const DateTime& d) { return d.AddSeconds(90.5); },
                DateTime(2026, 1, 1, 12, 1, 30, 500)},
        AddCase{kNoon, [](const DateTime& d) { return d.AddDays(-1.5); }, DateTime(2025, 12, 31)},
        AddCase{kNoon, [](const DateTime& d) { return d.AddHours(36); }, DateTime(2026, 1, 3)},
        AddCase{kNoon, [](const DateTime& d) { return d.AddMinutes(-720); }, DateTime(2026, 1, 1)},
        AddCase{kNoon, [](const DateTime& d) { return d + TimeSpan::FromTicks(1); },
                DateTime(kNoon.Ticks() + 1)},
        AddCase{kNoon, [](const DateTime& d) { return d - TimeSpan(1, 0, 0); },
                DateTime(2026, 1, 1, 11, 0, 0)}));

TEST(DateTime, AddingBeyondTheCalendarThrows) {
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddMilliseconds(-1), std::out_of_range);
  // A count this large fits no 64-bit tick value, so it has to be refused while it is still a
  // double; converting it to an integer first would be undefined behaviour.
  EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
  // NaN compares false with any bound, so a check of the form "greater than the limit" would let
  // it through.
  EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  // Subtracting a negative span moves forward, here past the last date.
  EXPECT_THROW(DateTime::MaxValue() - TimeSpan::MinValue(), std::out_of_range);
}

TEST_F(CalendarTest, NowReadsTheCalendarWithItsLocalOffset) {
  clock_.SetLocalOffsetTicks(2 * kHour);
  clock_.Advance(90.5);
  // 90.5 seconds are 905,000,000 ticks. The local offset must not show in UtcNow, only in Now and
  // Today.
  EXPECT_EQ(DateTime::UtcNow().Ticks(), base::VirtualClock::kDefaultStartTicks + 905'000'000);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 2, 1, 30, 500));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 1));

  // West of Greenwich the local day is still the last one of 2025.
  clock_.SetLocalOffsetTicks(-5 * kHour);
  // 00:01:30.5 UTC less five hours is 19:01:30.5 on the day before, so Today has to take the date
  // after applying the offset, not before.
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 12, 31, 19, 1, 30, 500));
  EXPECT_EQ(DateTime::Today(), DateTime(2025, 12, 31));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

TEST_F(CalendarTest, ConversionsTreatUnspecifiedAsTheOtherSide) {
  clock_.SetLocalOffsetTicks(3 * kHour);
  const int64_t t = DateTime(2026, 6, 1, 12, 0, 0).Ticks();
  struct Case {
    DateTimeKind kind;
    int64_t local;
    int64_t universal;
  };
  // The same ticks are read under each kind at an offset of +3 hours. A date already on the
  // requested side stays put, while an unspecified one moves both ways: ToLocalTime takes it for
  // UTC and adds 3 hours, ToUniversalTime takes it for local and subtracts 3.
  for (const Case& c :
       {Case{DateTimeKind::Utc, t + 3 * kHour, t}, Case{DateTimeKind::Local, t, t - 3 * kHour},
        Case{DateTimeKind::Unspecified, t + 3 * kHour, t - 3 * kHour}}) {
    const DateTime value(t, c.kind);
    EXPECT_EQ(value.ToLocalTime().Ticks(), c.local) << static_cast<int>(c.kind);
    EXPECT_EQ(value.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(value.ToUniversalTime().Ticks(), c.universal) << static_cast<int>(c.kind);
    EXPECT_EQ(value.ToUniversalTime().Kind(), DateTimeKind::Utc);
  }
  // Held at the ends of the calendar rather than failing.
  EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue());
  // Tick 0 in local time would be three hours before the first moment of the calendar in UTC.
  // Conversions clamp here, whereas the Add methods throw.
  EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue());
}

struct SerialCase {
  DateTime date;
  double serial;
};

class DateTimeSerial : public ::testing::TestWithParam<SerialCase> {};

TEST_P(DateTimeSerial, CountsDaysFrom18991230) {
  // Exact comparison of doubles works because the fractions in the table, quarters and halves,
  // have exact binary forms.
  EXPECT_EQ(GetParam().date.ToOADate(), GetParam().serial) << GetParam().date.ToString();
  // Dates within the first day of year 1 cannot be read back. DateTime() and 30 December 1899 both
  // have serial 0.0, and FromOADate returns the 1899 date for it.
  if (GetParam().date.Ticks() >= TimeSpan::TicksPerDay) {
    EXPECT_EQ(DateTime::FromOADate(GetParam().serial), GetParam().date) << GetParam().serial;
  }
}

// For negative serials the whole part picks the day and the fraction is added as time without its
// sign: -1.25 is 29 December 1899 plus a quarter day, 06:00. Within such a day a later time
// therefore has a smaller serial, and serials do not sort like dates.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeSerial,
                         ::testing::Values(SerialCase{DateTime(1899, 12, 30), 0.0},
                                           SerialCase{DateTime(1900, 1, 1), 2.0},
                                           SerialCase{DateTime(2000, 1, 1), 36526.0},
                                           SerialCase{DateTime(2026, 1, 1), 46023.0},
                                           SerialCase{DateTime(2000, 1, 1, 12, 0, 0), 36526.5},
                                           SerialCase{DateTime(1899, 12, 30, 18, 0, 0), 0.75},
                                           // Before the zero the fraction still counts forward.
                                           SerialCase{DateTime(1899, 12, 29, 6, 0, 0), -1.25},
                                           SerialCase{DateTime(1899, 12, 28, 18, 0, 0), -2.75},
                                           SerialCase{DateTime(100, 1, 1), -657434.0},
                                           SerialCase{DateTime(9999, 12, 31), 2958465.0},
                                           // The zero date, and a time of day alone.
                                           SerialCase{DateTime(), 0.0},
                                           SerialCase{DateTime(6 * kHour), 0.25}));

TEST(DateTime, SerialOutsideItsRangeFails) {
  // These limits are one day outside the end rows of the table, 1 January 100 (-657434) and 31
  // December 9999 (2958465). The two directions fail with different exception types.
  EXPECT_THROW(DateTime(99, 12, 31).ToOADate(), base::OverflowError);
  EXPECT_THROW(DateTime::FromOADate(2958466.0), std::invalid_argument);
  EXPECT_THROW(DateTime::FromOADate(-657435.0), std::invalid_argument);
  EXPECT_THROW(DateTime::FromOADate(std::nan("")), std::invalid_argument);
  EXPECT_EQ(DateTime::FromOADate(46023.0).Kind(), DateTimeKind::Unspecified);
  // The day number of a date is the whole part of its serial.
  EXPECT_EQ(static_cast<int>(DateTime(2026, 1, 1, 23, 59, 59).Date().ToOADate()), 46023);
}

TEST_F(CalendarTest, TextFormsWriteTheCultureAndRoundTripForms) {
  // The extra 1,234,567 ticks are 0.1234567 seconds. The culture form drops them, while the
  // round-trip form writes all seven digits.
  const DateTime moment(DateTime(2026, 1, 5, 7, 8, 9).Ticks() + 1'234'567, DateTimeKind::Utc);
  EXPECT_EQ(moment.ToString(), "01/05/2026 07:08:09");
  EXPECT_EQ(moment.ToString("G"), "01/05/2026 07:08:09");
  EXPECT_EQ(DateTime(5, 3, 4).ToString(), "03/04/0005 00:00:00");
  EXPECT_EQ(moment.ToString("o"), "2026-01-05T07:08:09.1234567Z");
  EXPECT_EQ(DateTime::SpecifyKind(moment, DateTimeKind::Unspecified).ToString("O"),
            "2026-01-05T07:08:09.1234567");
  // A local date does not store its offset; ToString("o") takes it from the calendar when it
  // writes. UTC ends in Z instead, and an unspecified date has no suffix.
  clock_.SetLocalOffsetTicks(5 * kHour + 30 * TimeSpan::TicksPerMinute);
  EXPECT_EQ(DateTime::SpecifyKind(moment, DateTimeKind::Local).ToString("o"),
            "2026-01-05T07:08:09.1234567+05:30");
  clock_.SetLocalOffsetTicks(-3 * kHour);
  EXPECT_EQ(DateTime(2026, 1, 5, DateTimeKind::Local).ToString("o"),
            "2026-01-05T00:00:00.0000000-03:00");
  // Custom patterns are refused rather than written out literally.
  EXPECT_THROW(moment.ToString("yyyy"), base::FormatError);
}

struct ParseCase {
  const char* text;
  DateTimeStyles styles;
  DateTime expected;
  DateTimeKind kind;
};

// The parameter comes through WithParamInterface because CalendarTest is already a Test;
// TestWithParam would bring in a second Test base.
class DateTimeParse : public CalendarTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DateTimeParse, ReadsTheAcceptedForms) {
  // With an offset other than zero, a conversion that is missing or done twice shows up in the
  // ticks.
  clock_.SetLocalOffsetTicks(2 * kHour);
  const ParseCase& c = GetParam();
  DateTime result;
  // A failed parse ends the test here, as the checks below would say nothing useful about an unset
  // result.
  ASSERT_TRUE(DateTime::TryParse(c.text, result, c.styles)) << c.text;
  EXPECT_EQ(result.Ticks(), c.expected.Ticks()) << c.text << " -> " << result.ToString("o");
  EXPECT_EQ(result.Kind(), c.kind) << c.text;
}

const DateTime kMorning(2026, 1, 5, 7, 8, 9);
constexpr auto kNone = DateTimeStyles::None;
constexpr auto kRoundtrip = DateTimeStyles::RoundtripKind;
constexpr auto kUnspecified = DateTimeKind::Unspecified;

// Times with an offset go through UTC: 07:08:09+05:30 is 01:38:09 UTC and so 03:38:09 at the local
// +2 hours. RoundtripKind keeps UTC only for Z or GMT, so -0100 still becomes local, 10:08:09.
// Fractions beyond seven digits round, taking .123456789 to 1,234,568 ticks. The form with the
// year last names no zone but is read as GMT.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeParse,
    ::testing::Values(
        ParseCase{"01/05/2026 07:08:09", kNone, kMorning, kUnspecified},
        ParseCase{"  1/5/2026 7:08:09\t", kNone, kMorning, kUnspecified},
        ParseCase{"1/5/2026 7:08 PM", kNone, DateTime(2026, 1, 5, 19, 8, 0), kUnspecified},
        ParseCase{"12/31/2025 12:00:00 AM", kNone, DateTime(2025, 12, 31), kUnspecified},
        ParseCase{"12/31/2025 12:30 pm", kNone, DateTime(2025, 12, 31, 12, 30, 0), kUnspecified},
        ParseCase{"12/31/2025", kNone, DateTime(2025, 12, 31), kUnspecified},
        ParseCase{"2026-01-05", kNone, DateTime(2026, 1, 5), kUnspecified},
        ParseCase{"2026-01-05 07:08", kNone, DateTime(2026, 1, 5, 7, 8, 0), kUnspecified},
        ParseCase{"2026-01-05T07:08:09.5", kNone, DateTime(2026, 1, 5, 7, 8, 9, 500), kUnspecified},
        ParseCase{"2026-01-05T07:08:09.123456789", kNone, DateTime(kMorning.Ticks() + 1'234'568),
                  kUnspecified},
        // A named zone: converted to local time, or kept in UTC for the round-trip style.
        ParseCase{"2026-01-05T07:08:09Z", kNone, DateTime(2026, 1, 5, 9, 8, 9),
                  DateTimeKind::Local},
        ParseCase{"2026-01-05T07:08:09.0000000Z", kRoundtrip, kMorning, DateTimeKind::Utc},
        ParseCase{"01/05/2026 07:08:09 GMT", kNone, DateTime(2026, 1, 5, 9, 8, 9),
                  DateTimeKind::Local},
        // An offset is always converted to local time.
        ParseCase{"2026-01-05T07:08:09+05:30", kNone, DateTime(2026, 1, 5, 3, 38, 9),
                  DateTimeKind::Local},
        ParseCase{"2026-01-05T07:08:09-0100", kRoundtrip, DateTime(2026, 1, 5, 10, 8, 9),
                  DateTimeKind::Local},
        // Web dates name GMT.
        ParseCase{"Mon, 05 Jan 2026 07:08:09 GMT", kNone, DateTime(2026, 1, 5, 9, 8, 9),
                  DateTimeKind::Local},
        ParseCase{"Mon, 05 Jan 2026 07:08:09 GMT", kRoundtrip, kMorning, DateTimeKind::Utc},
        ParseCase{"Mon Jan  5 07:08:09 2026", kNone, DateTime(2026, 1, 5, 9, 8, 9),
                  DateTimeKind::Local}));

TEST_F(CalendarTest, ParseFailsOnAnythingElse) {
  // Several texts are close to accepted ones: a two-digit year, a one-digit minute, 13 with PM, a
  // T after a slash date, and a weekday that does not match, since 5 January 2026 is a Monday.
  for (const char* text :
       {"", "   ", "hello", "02/30/2026", "13/01/2026", "01/05/26", "1/5/2026 13:00 PM",
        "1/5/2026 7:8", "2026-01-05T25:00", "2026-01-05T07:08:09X", "2026-01-05T",
        "2026-1-5T07:08:09+25:00", "01/05/2026T07:08", "Tue, 05 Jan 2026 07:08:09 GMT",
        "01/05/2026 07:08:09 junk", "0000-01-01"}) {
    // The odd starting value shows that a failed TryParse leaves the caller's date untouched.
    DateTime result(123);
    EXPECT_FALSE(DateTime::TryParse(text, result)) << text;
    EXPECT_EQ(result.Ticks(), 123) << text;
    EXPECT_THROW(DateTime::Parse(text), base::FormatError) << text;
  }
}

TEST_F(CalendarTest, TextFormsReadBackToTheSameMoment) {
  clock_.SetLocalOffsetTicks(-7 * kHour);
  const DateTime stamp(2031, 7, 19, 23, 4, 5, DateTimeKind::Utc);
  // The culture form keeps whole seconds and no zone.
  EXPECT_EQ(DateTime::Parse(stamp.ToString()), stamp);
  // The culture form names no zone, so the UTC kind is lost on the way, and the comparison above
  // holds only because it ignores the kind.
  EXPECT_EQ(DateTime::Parse(stamp.ToString()).Kind(), DateTimeKind::Unspecified);

  // 9,876,543 ticks are just under a second and use all seven fraction digits, so any rounding in
  // the text would change the ticks.
  const DateTime precise(stamp.Ticks() + 9'876'543, DateTimeKind::Utc);
  const DateTime utc = DateTime::Parse(precise.ToString("o"), DateTimeStyles::RoundtripKind);
  EXPECT_EQ(utc.Ticks(), precise.Ticks());
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  const DateTime local = precise.ToLocalTime();
  // The text carries -07:00 and is converted back to local time on reading. The ticks match only
  // while the calendar's offset stays the same between writing and reading.
  const DateTime back = DateTime::Parse(local.ToString("o"), DateTimeStyles::RoundtripKind);
  EXPECT_EQ(back.Ticks(), local.Ticks());
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
}

}  // namespace

/*
 * Does calendar arithmetic, text output and lenient parsing for a moment held as one count of 100
 * ns ticks plus a Kind. Dates become ticks through DateToTicksUnchecked, and SplitDate is its
 * inverse, run afresh whenever a year, month or day is asked for. Arithmetic ends in the
 * range-checking tick constructor, so an object outside MinTicks..MaxTicks is not produced.
 * Parsing tries ReadIso, then ReadCulture, each filling a Parts that Finish validates and
 * converts, and falls back to WebDate last. The clock and the local offset both come from
 * CurrentCalendar().
 */
#include "platform/base/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/TextCursor.h"
#include "platform/base/WebDate.h"

namespace base {

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
// A 400-year cycle is 146,097 days: four centuries of 36,524 days plus the one leap day that the
// year divisible by 400 keeps.
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Days from 0001-01-01 to 1899-12-30, the zero of the day serial.
constexpr int64_t kDaysTo1899 = 693'593;
constexpr int64_t kDaysTo10000 = 3'652'059;
constexpr int64_t kSerialOffsetTicks = kDaysTo1899 * kTicksPerDay;
// The day serial starts to be defined at 0100-01-01.
constexpr int64_t kSerialMinTicks =
    static_cast<int64_t>(kDaysPer100Years - kDaysPerYear) * kTicksPerDay;
// Both serial bounds are exclusive. The upper one is 3,652,059 - 693,593 = 2,958,466, which is
// 10000-01-01. The lower one lies a day before 0100-01-01 (36,159 - 693,593 = -657,434), leaving
// room for a time of day on that first date.
constexpr double kSerialMaxDays = 2'958'466.0;
constexpr double kSerialMinDays = -657'435.0;
constexpr int64_t kMaxMilliseconds = kDaysTo10000 * kMillisecondsPerDay;

// Entry m holds the days before month m + 1, so month m is days[m] - days[m - 1] long: February is
// 59 - 31 = 28. The thirteenth entry lets the same subtraction work for December.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

bool IsLeap(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The year is tested before the month indexes the table, and the day's upper limit is read only
// once the month is known to be 1..12.
bool ValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return day <= days[month] - days[month - 1];
}

bool ValidTime(int hour, int minute, int second) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Requires a date that ValidDate accepts, since the month indexes the table unchecked. Counts
// whole years before this one, with their leap days, then the days within the year. For
// 1899-12-30: 1898 * 365 + 474 - 18 + 4 + 334 + 29 = 693,593, the value of kDaysTo1899.
int64_t DateToTicksUnchecked(int year, int month, int day) {
  const int* days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  const int64_t y = year - 1;
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * kTicksPerDay;
}

int64_t TimeToTicksUnchecked(int hour, int minute, int second) {
  // The sum is made in 64 bits because a late hour overflows 32 once scaled to ticks: 86,399
  // seconds is 863,990,000,000 ticks.
  return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

int64_t DateToTicks(int year, int month, int day) {
  if (!ValidDate(year, month, day)) {
    throw std::out_of_range(
        "Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  return DateToTicksUnchecked(year, month, day);
}

int64_t TimeToTicks(int hour, int minute, int second) {
  if (!ValidTime(hour, minute, second)) {
    throw std::out_of_range(
        "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  return TimeToTicksUnchecked(hour, minute, second);
}

struct YearMonthDay {
  int year;
  int month;
  int day;
  int dayOfYear;  // 0-based
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving the 0-based day of the year in n.
// Expects ticks within the calendar, which the constructors ensure.
YearMonthDay SplitDate(int64_t ticks) {
  int n = static_cast<int>(ticks / kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle divides to a fifth century that does not exist. Day 146,096 /
  // 36,524 gives 4, so it is held at 3 and the day stays in year 400 as December 31.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  // The same correction for the extra day of a leap year: day 1,460 of a 4-year block / 365 gives
  // 4 but belongs to the fourth year, as its day 365.
  if (y1 == 4) y1 = 3;
  n -= y1 * kDaysPerYear;
  YearMonthDay result{};
  result.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  result.dayOfYear = n;
  // The fourth year of a block is leap, except in the last block of a century (y4 == 24), unless
  // that century is the last of its 400 years.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Months have at most 31 days, so dividing by 32 never overshoots and the loop only needs to
  // move forward. Day 59 of a common year starts at month 2 and steps to 3, giving March 1.
  int month = (n >> 5) + 1;
  while (n >= days[month]) ++month;
  result.month = month;
  result.day = n - days[month - 1] + 1;
  return result;
}

int64_t Clamp(int64_t ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// Callers that have already found an overflow pass -1, which lies below MinTicks, purely to raise
// this exception.
void CheckRange(int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    throw std::out_of_range(
        "The added or subtracted value results in an un-representable DateTime.");
  }
}

// Correct only for 0..99; a larger value would give a character beyond '9' in the first place.
std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// --- The lenient reader ---------------------------------------------------

struct Parts {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // May reach a full 10,000,000 after rounding; Finish adds it to the other ticks, so it carries
  // into the next second.
  int64_t fractionTicks = 0;
  bool hasZone = false;
  bool zoneIsUtc = false;  // Z, GMT or UTC rather than an offset
  int64_t offsetTicks = 0;
};

using detail::TextCursor;

// Any number of digits after the point, rounded to the nearest tick.
bool ReadFraction(TextCursor& cursor, int64_t& ticks) {
  if (!TextCursor::IsDigit(cursor.Peek())) return false;
  int64_t value = 0;
  int count = 0;
  bool roundUp = false;
  while (TextCursor::IsDigit(cursor.Peek())) {
    const int digit = cursor.Peek() - '0';
    if (count < 7) {
      value = value * 10 + digit;
    } else if (count == 7) {
      // Only the eighth digit decides the rounding; later ones are consumed and ignored.
      // ".12345678" gives 1,234,567 and then 1,234,568.
      roundUp = digit >= 5;
    }
    ++count;
    cursor.Eat(cursor.Peek());
  }
  // Short fractions are padded to seven digits, so ".5" becomes 5,000,000 ticks.
  for (; count < 7; ++count) value *= 10;
  ticks = value + (roundUp ? 1 : 0);
  return true;
}

// H:mm, H:mm:ss or H:mm:ss.f, then AM or PM when allowed.
bool ReadTime(TextCursor& cursor, Parts& parts, bool allowDesignator) {
  if (!cursor.ReadDigits(1, 2, parts.hour) || !cursor.Eat(':') ||
      !cursor.ReadDigits(2, 2, parts.minute)) {
    return false;
  }
  if (cursor.Eat(':')) {
    if (!cursor.ReadDigits(2, 2, parts.second)) return false;
    if (cursor.Eat('.') && !ReadFraction(cursor, parts.fractionTicks)) return false;
  }
  if (allowDesignator) {
    // Remembers the place before the blanks, so that when no designator follows they are given
    // back and the zone reader starts from there.
    const std::size_t mark = cursor.position();
    cursor.SkipBlanks();
    const bool am = cursor.EatWord("AM", true);
    const bool pm = !am && cursor.EatWord("PM", true);
    if (am || pm) {
      if (parts.hour > 12) return false;
      // Folding 12 to 0 first makes 12 AM hour 0 and 12 PM hour 12, while 1 PM becomes 13. Without
      // a designator the hour is left for Finish to range-check.
      if (parts.hour == 12) parts.hour = 0;
      if (pm) parts.hour += 12;
    } else {
      cursor.set_position(mark);
    }
  }
  return true;
}

// Z, GMT, UTC or +hh:mm / +hhmm / +hh; nothing at all is no zone.
bool ReadZone(TextCursor& cursor, Parts& parts) {
  const std::size_t mark = cursor.position();
  cursor.SkipBlanks();
  if (cursor.EatWord("GMT", true) || cursor.EatWord("UTC", true) || cursor.Eat('Z') ||
      cursor.Eat('z')) {
    parts.hasZone = true;
    parts.zoneIsUtc = true;
    return true;
  }
  const char sign = cursor.Peek();
  if (sign == '+' || sign == '-') {
    cursor.Eat(sign);
    int hours = 0;
    int minutes = 0;
    if (!cursor.ReadDigits(2, 2, hours)) return false;
    if (cursor.Eat(':')) {
      if (!cursor.ReadDigits(2, 2, minutes)) return false;
    } else {
      // The result is ignored because minutes are optional without a colon; after a colon they are
      // required.
      cursor.ReadDigits(2, 2, minutes);
    }
    if (hours > 14 || minutes > 59) return false;
    const int64_t offset = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    parts.hasZone = true;
    // Positive for zones ahead of UTC; Finish subtracts it to reach UTC.
    parts.offsetTicks = sign == '-' ? -offset : offset;
    return true;
  }
  cursor.set_position(mark);
  return true;
}

bool ReadIso(std::string_view text, Parts& parts) {
  TextCursor cursor(text);
  if (!cursor.ReadDigits(4, 4, parts.year) || !cursor.Eat('-') ||
      !cursor.ReadDigits(1, 2, parts.month) || !cursor.Eat('-') ||
      !cursor.ReadDigits(1, 2, parts.day)) {
    return false;
  }
  if (cursor.AtEnd()) return true;
  if (cursor.Eat('T')) {
    if (!ReadTime(cursor, parts, false)) return false;
  } else if (cursor.SkipBlanks() > 0) {
    // After blanks the time is optional, so a date may be followed by just a zone; after T a time
    // is required.
    if (TextCursor::IsDigit(cursor.Peek()) && !ReadTime(cursor, parts, false)) return false;
  } else if (!TextCursor::IsDigit(cursor.Peek()) && cursor.Peek() != '+' && cursor.Peek() != '-' &&
             cursor.Peek() != 'Z') {
    return false;
  }
  if (!ReadZone(cursor, parts)) return false;
  return cursor.AtEnd();
}

bool ReadCulture(std::string_view text, Parts& parts) {
  TextCursor cursor(text);
  if (!cursor.ReadDigits(1, 2, parts.month) || !cursor.Eat('/') ||
      !cursor.ReadDigits(1, 2, parts.day) || !cursor.Eat('/') ||
      !cursor.ReadDigits(4, 4, parts.year)) {
    return false;
  }
  if (cursor.AtEnd()) return true;
  // Unlike the ISO form, this one needs a blank before anything that follows the date, so a zone
  // cannot touch the year.
  if (cursor.SkipBlanks() == 0) return false;
  if (TextCursor::IsDigit(cursor.Peek()) && !ReadTime(cursor, parts, true)) return false;
  if (!ReadZone(cursor, parts)) return false;
  return cursor.AtEnd();
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Writes result only on success. The ranges are tested here rather than left to the DateTime
// constructor, which would throw out of TryParse.
bool Finish(const Parts& parts, DateTimeStyles styles, DateTime& result) {
  if (!ValidDate(parts.year, parts.month, parts.day) ||
      !ValidTime(parts.hour, parts.minute, parts.second)) {
    return false;
  }
  const int64_t ticks = DateToTicksUnchecked(parts.year, parts.month, parts.day) +
                        TimeToTicksUnchecked(parts.hour, parts.minute, parts.second) +
                        parts.fractionTicks;
  // Rounding the fraction up can push the last second of year 9999 past the calendar's end.
  if (ticks > DateTime::MaxTicks) return false;
  if (!parts.hasZone) {
    result = DateTime(ticks, DateTimeKind::Unspecified);
    return true;
  }
  // 10:00+02:00 becomes 08:00 UTC. Near either end of the calendar this can leave the range even
  // though the written date was valid.
  const int64_t utc = ticks - parts.offsetTicks;
  if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
  const DateTime universal(utc, DateTimeKind::Utc);
  // An explicit +00:00 leaves zoneIsUtc false, so it is converted to local time even under
  // RoundtripKind.
  result = styles == DateTimeStyles::RoundtripKind && parts.zoneIsUtc ? universal
                                                                      : universal.ToLocalTime();
  return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < MinTicks || ticks > MaxTicks) {
    throw std::out_of_range(
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
  if (millisecond < 0 || millisecond >= 1000) {
    throw std::out_of_range("Millisecond must be between 0 and 999.");
  }
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  return DateTime(Clamp(CurrentCalendar().UtcTicks()), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
  return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  return IsLeap(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const {
  return SplitDate(ticks_).year;
}
int DateTime::Month() const {
  return SplitDate(ticks_).month;
}
int DateTime::Day() const {
  return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
  return SplitDate(ticks_).dayOfYear + 1;
}

base::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<base::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

// Compares against the room left on each side instead of adding first, as ticks_ + value could
// overflow int64_t.
DateTime DateTime::AddTicks(int64_t value) const {
  // Both sides lie within the calendar's range, so only the checked result can overflow.
  if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) CheckRange(-1);
  return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::Add(TimeSpan value) const {
  return AddTicks(value.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
  // INT64_MIN has no positive counterpart, so it must be refused before the negation.
  if (value.Ticks() == INT64_MIN) CheckRange(-1);
  return AddTicks(-value.Ticks());
}

DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit) const {
  const double scaled = value * static_cast<double>(millisecondsPerUnit);
  // Adding half a unit away from zero before the truncating cast rounds to nearest: -1.5 ms
  // becomes -2.0 and then -2. The range test has to precede the cast, which is undefined for NaN
  // or values int64_t cannot hold.
  const double rounded = scaled + (value >= 0 ? 0.5 : -0.5);
  // Also false for NaN.
  if (!(rounded > -static_cast<double>(kMaxMilliseconds) &&
        rounded < static_cast<double>(kMaxMilliseconds))) {
    throw std::out_of_range("Value to add was out of range.");
  }
  return AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return AddScaled(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
  return AddScaled(value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
  return AddScaled(value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
  return AddScaled(value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
  return AddScaled(value, kMillisecondsPerDay);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120'000 || months > 120'000)
    throw std::out_of_range("Months value must be between +/-120000.");
  const YearMonthDay date = SplitDate(ticks_);
  int year = date.year;
  int month = 0;
  // Months counted from January of the current year, negative when the result falls in an earlier
  // one.
  const int i = date.month - 1 + months;
  if (i >= 0) {
    month = i % 12 + 1;
    year += i / 12;
  } else {
    // Division truncates toward zero, so negative counts need their own formulas. January minus
    // one month gives i = -1: month 12 + 0 = 12 and year + (-12 / 12), the December before.
    month = 12 + (i + 1) % 12;
    year += (i - 11) / 12;
  }
  if (year < 1 || year > 9999) CheckRange(-1);
  const int days = DaysInMonth(year, month);
  const int day = date.day > days ? days : date.day;
  return DateTime(DateToTicksUnchecked(year, month, day) + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10'000 || years > 10'000)
    throw std::out_of_range("Years value must be between +/-10000.");
  // The limit of 10,000 years matches the 120,000 months AddMonths accepts. February 29 becomes
  // February 28 when the target year is not leap.
  return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // Clamping keeps the conversion from throwing, but a moment held at either end no longer
  // converts back to its original value.
  return DateTime(Clamp(ticks_ + CurrentCalendar().LocalOffsetTicks()), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(ticks_ - CurrentCalendar().LocalOffsetTicks()), DateTimeKind::Utc);
}

double DateTime::ToOADate() const {
  int64_t value = ticks_;
  // The zero date would otherwise take the time-only path below; that path yields the same 0 at
  // midnight, and 0.25 for 06:00.
  if (value == 0) return 0.0;
  // A time of day alone counts from the serial's zero day.
  if (value < kTicksPerDay) value += kSerialOffsetTicks;
  if (value < kSerialMinTicks) throw OverflowError("Not a legal OleAut date.");
  int64_t milliseconds = (value - kSerialOffsetTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < 0) {
    const int64_t fraction = milliseconds % kMillisecondsPerDay;
    // Negative serials keep a whole day and a forward fraction. 1899-12-29 06:00 is -64,800,000
    // ms; subtracting 2 * (86,400,000 - 64,800,000) gives -108,000,000, which is -1.25 days.
    if (fraction != 0) milliseconds -= (kMillisecondsPerDay + fraction) * 2;
  }
  return static_cast<double>(milliseconds) / static_cast<double>(kMillisecondsPerDay);
}

DateTime DateTime::FromOADate(double days) {
  // Written so that NaN fails too.
  if (!(days < kSerialMaxDays) || !(days > kSerialMinDays))
    throw std::invalid_argument("Not a legal OleAut date.");
  const double scaled = days * static_cast<double>(kMillisecondsPerDay);
  int64_t milliseconds = static_cast<int64_t>(scaled + (days >= 0 ? 0.5 : -0.5));
  // Undoes the forward fraction: -1.25 is -108,000,000 ms with remainder -21,600,000, and taking
  // away twice that gives -64,800,000, or 18 hours before the zero day.
  if (milliseconds < 0) milliseconds -= (milliseconds % kMillisecondsPerDay) * 2;
  milliseconds += kSerialOffsetTicks / TimeSpan::TicksPerMillisecond;
  // Needed despite the first test, because a serial just under the upper bound can round up onto
  // it.
  if (milliseconds < 0 || milliseconds >= kMaxMilliseconds) {
    throw std::invalid_argument("OleAut date did not convert to a DateTime correctly.");
  }
  return DateTime(milliseconds * TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToString() const {
  const YearMonthDay date = SplitDate(ticks_);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day,
                date.year, Hour(), Minute(), Second());
  return buffer;
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty() || format == "G") return ToString();
  if (format != "o" && format != "O")
    throw FormatError("Input string was not in a correct format.");
  const YearMonthDay date = SplitDate(ticks_);
  char buffer[48];
  // The remainder within a second is below 10,000,000, so it fits an int and exactly fills the
  // seven fraction digits.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year, date.month,
                date.day, Hour(), Minute(), Second(),
                static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
  std::string text = buffer;
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const int64_t offset = CurrentCalendar().LocalOffsetTicks();
    // Splits the magnitude and writes the sign separately, since a negative remainder would break
    // TwoDigits: an offset of -5 h 30 min is 330 minutes, written -05:30.
    const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
    text += offset < 0 ? '-' : '+';
    text += TwoDigits(static_cast<int>(minutes / 60));
    text += ':';
    text += TwoDigits(static_cast<int>(minutes % 60));
  }
  return text;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
  const std::string_view trimmed = Trim(text);
  Parts parts;
  // Parts is reset between readers because a failed ReadIso can leave fields filled in. Once
  // either form matches, Finish alone decides, so 2021-02-30 fails without trying WebDate.
  if (ReadIso(trimmed, parts) || (parts = Parts{}, ReadCulture(trimmed, parts))) {
    return Finish(parts, styles, result);
  }
  DateTime universal;
  if (!WebDate::TryParse(trimmed, universal)) return false;
  result = styles == DateTimeStyles::RoundtripKind ? universal : universal.ToLocalTime();
  return true;
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  DateTime result;
  if (!TryParse(text, result, styles)) {
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  return result;
}

}  // namespace base

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

namespace base {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};

// How a parsed text that names a time zone (Z, GMT, UTC or an offset) becomes
// a DateTime. Text without a zone is Unspecified under both styles.
enum class DateTimeStyles {
  // Converted to local time, Kind Local: the lenient reader's default.
  None = 0,
  // Z, GMT and UTC stay in UTC with Kind Utc; an offset is converted to local
  // time. Reads back what ToString("o") writes with its Kind.
  RoundtripKind = 1,
};

// A moment on the proleptic Gregorian calendar, as ticks of 100 ns since
// 0001-01-01 00:00:00, up to 9999-12-31 23:59:59.9999999, with a Kind.
//
// Now, UtcNow and Today read base::CurrentCalendar(). Local time is UTC plus the
// calendar's current local offset; the offset is taken as fixed (no history of
// daylight saving), which is all a calendar clock tells.
//
// Equality and ordering compare ticks only; the Kind plays no part.
//
// The culture of this runtime is the invariant one: ToString() writes
// "MM/dd/yyyy HH:mm:ss" (the general form: short date and long time, whole
// seconds, no zone), and Parse reads it back.
class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  // The zero date: 0001-01-01 00:00:00, Unspecified.
  constexpr DateTime() = default;
  // Throw std::out_of_range outside MinTicks..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throw std::out_of_range for a part outside its range (month 13, Feb 30...).
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind);
  }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  base::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same Kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // All of these keep the Kind and throw std::out_of_range when the result
  // leaves the calendar. The double forms round to the nearest whole
  // millisecond (halves away from zero) before adding.
  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is cut to the last day of the resulting month (Jan 31 + 1 month is
  // Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }
  DateTime Subtract(TimeSpan value) const;

  // Local is returned as it is; Utc and Unspecified are taken as UTC. A result
  // beyond the calendar is held at its first or last moment.
  DateTime ToLocalTime() const;
  // Utc is returned as it is; Local and Unspecified are taken as local time.
  DateTime ToUniversalTime() const;

  // The spreadsheet day serial: days since 1899-12-30 with the time of day as
  // the fraction (at millisecond resolution). Before 1899-12-30 the fraction
  // counts forward from the day, as that form defines: -1.25 is 1899-12-29 06:00.
  // The zero date gives 0. Throws OverflowError before the year 100.
  double ToOADate() const;
  // Unspecified. Throws std::invalid_argument outside -657435 .. 2958466.
  static DateTime FromOADate(double days);

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // "G" as ToString(); "o" or "O" the round-trip form yyyy-MM-ddTHH:mm:ss.fffffff
  // followed by "Z" for Utc, the local offset as +hh:mm for Local, nothing for
  // Unspecified. Any other format throws FormatError.
  std::string ToString(std::string_view format) const;

  // The lenient reader. Accepts, with white space around:
  //   - ISO 8601: yyyy-M-d, optionally followed by T or blanks and H:mm,
  //     H:mm:ss or H:mm:ss.f (any number of fraction digits), and a zone;
  //   - this culture's form: M/d/yyyy, optionally followed by blanks and the
  //     same times, optionally AM or PM, and a zone;
  //   - the three forms of web dates (see WebDate), which name GMT.
  // A zone is Z, GMT, UTC, or an offset +hh:mm, +hhmm or +hh (or -).
  // A weekday that does not match the date, a date that does not exist, or
  // anything else fails.
  static bool TryParse(std::string_view text, DateTime& result,
                       DateTimeStyles styles = DateTimeStyles::None);
  // As TryParse, throwing FormatError on failure.
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);

  friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
  DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
  DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  DateTime AddScaled(double value, int64_t millisecondsPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace base

#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace base {

// A signed length of time in ticks of 100 ns.
//
// The From* factories and the double-valued constructors round to the nearest
// whole millisecond (halves away from zero), as the game's runtime does; use
// FromTicks for finer spans. Arithmetic that leaves the 64-bit tick range
// throws OverflowError instead of wrapping.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Throw std::out_of_range when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Throw std::invalid_argument for NaN and OverflowError when out of range.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components, each truncated toward zero and carrying the span's sign.
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
  constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
  constexpr int32_t Milliseconds() const {
    return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000);
  }

  double TotalDays() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay);
  }
  double TotalHours() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour);
  }
  double TotalMinutes() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute);
  }
  double TotalSeconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
  }
  double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
  }

  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;

  // "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven-digit
  // fraction only when the span is not whole seconds.
  std::string ToString() const;

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
  friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  static TimeSpan Interval(double value, double millisecondsPerUnit);

  int64_t ticks_ = 0;
};

}  // namespace base

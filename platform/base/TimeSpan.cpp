/*
 * Builds, combines and prints time spans held as one signed 64-bit tick count. The component
 * constructors total their arguments in whole seconds or milliseconds, check that total against
 * limits derived from the tick range, and only then scale it to ticks. The From functions for
 * doubles share Interval, which does the rounding and the range check. Arithmetic checks for
 * overflow before it builds a new span, and ToString splits the magnitude back into components.
 */
#include "platform/base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/base/Errors.h"

namespace base {

namespace {

// Division truncates toward zero, so multiplying any total within these bounds by its tick factor
// stays inside int64_t.
constexpr int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

}  // namespace

// Components may be negative or exceed their usual range, since only the total counts: (1, -30, 0)
// is 1800 seconds, or half an hour.
TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 +
                        static_cast<int64_t>(seconds);
  if (total > kMaxSeconds || total < kMinSeconds) {
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  }
  // Scaling comes after the check because the product could otherwise overflow, which is undefined
  // for signed integers.
  ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Every term fits in 64 bits on its own; only the sum can leave the range.
  const int64_t totalMilliseconds =
      (static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
       static_cast<int64_t>(minutes) * 60 + static_cast<int64_t>(seconds)) *
          1000 +
      static_cast<int64_t>(milliseconds);
  if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds) {
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  }
  ticks_ = totalMilliseconds * TicksPerMillisecond;
}

// NaN has to be refused first: it compares false with both limits and would reach the integer
// cast.
TimeSpan TimeSpan::Interval(double value, double millisecondsPerUnit) {
  if (std::isnan(value))
    throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  const double scaled = value * millisecondsPerUnit;
  // The cast below truncates toward zero, so adding half a unit away from zero makes it round: 1.5
  // becomes 2.0 and gives 2, -1.5 becomes -2.0 and gives -2, and 1.4 becomes 1.9 and gives 1.
  const double milliseconds = scaled + (value >= 0 ? 0.5 : -0.5);
  // Infinities are caught here too. Both limits are below 2^53 in magnitude, so their conversion
  // to double is exact.
  if (milliseconds > static_cast<double>(kMaxMilliseconds) ||
      milliseconds < static_cast<double>(kMinMilliseconds)) {
    throw OverflowError("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(static_cast<int64_t>(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double value) {
  return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
  return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return Interval(value, 1.0);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  int64_t result = 0;
  // The builtin reports overflow instead of performing a signed addition that would be undefined.
  if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
    throw OverflowError("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  int64_t result = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
    throw OverflowError("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
  // INT64_MIN has no positive counterpart in 64 bits, so the negation below would overflow.
  if (ticks_ == INT64_MIN) {
    throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
  }
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  // Same limit as in Negate: this one value has no absolute value in int64_t.
  if (ticks_ == INT64_MIN)
    throw OverflowError("The duration cannot be returned for TimeSpan.MinValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const {
  // The magnitude in unsigned arithmetic, so that MinValue prints too.
  const uint64_t magnitude =
      ticks_ < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t perDay = static_cast<uint64_t>(TicksPerDay);
  const uint64_t days = magnitude / perDay;
  const uint64_t rest = magnitude % perDay;
  // No % 24 is needed, as `rest` is already less than a day. Minutes and seconds do need % 60,
  // being counted from the start of the day.
  const auto hours = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerHour));
  const auto minutes = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerMinute) % 60);
  const auto seconds = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerSecond) % 60);
  const auto fraction = static_cast<unsigned>(rest % static_cast<uint64_t>(TicksPerSecond));

  // The longest text is that of MinValue, "-10675199.02:48:05.4775808", at 26 characters, so
  // snprintf never truncates and `length` stays inside the buffer.
  char buffer[64];
  int length = 0;
  if (ticks_ < 0) buffer[length++] = '-';
  if (days != 0) {
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%llu.",
                            static_cast<unsigned long long>(days));
  }
  length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length),
                          "%02u:%02u:%02u", hours, minutes, seconds);
  // Seven digits with leading zeros, because a tick is 10^-7 s: 5,000,000 ticks left over print as
  // ".5000000" and 1 tick as ".0000001".
  if (fraction != 0) {
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07u",
                            fraction);
  }
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace base

/*
 * Reads elapsed seconds from the steady clock and calendar time from the system clock, so a change
 * of the system date does not disturb Seconds.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>

namespace base {

namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Not owned: an installed calendar must outlive its use here, and null brings back the system one.
const CalendarClock* g_calendar = nullptr;

}  // namespace

SystemClock::SystemClock()
    : startNanoseconds_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count()) {}

double SystemClock::Seconds() const {
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  return static_cast<double>(now - startNanoseconds_) / 1e9;
}

int64_t SystemClock::UtcTicks() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // One microsecond is ten ticks of 100 ns, so one second adds 10,000,000.
  return kUnixEpochTicks +
         std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

int64_t SystemClock::LocalOffsetTicks() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC: one hour, 3600, becomes 36,000,000,000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

const CalendarClock& CurrentCalendar() {
  static const SystemClock system;
  return g_calendar != nullptr ? *g_calendar : system;
}

void SetCurrentCalendar(const CalendarClock* calendar) {
  g_calendar = calendar;
}

}  // namespace base

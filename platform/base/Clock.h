#pragma once

#include <cstdint>

namespace base {

// Seconds of a monotonic clock since an arbitrary start. The runtime reads real
// time only through this, so tests can drive it by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;
};

// The calendar: the current UTC moment as ticks of 100 ns since 0001-01-01 and
// the local zone's offset from UTC in the same ticks.
class CalendarClock {
 public:
  virtual ~CalendarClock() = default;
  virtual int64_t UtcTicks() const = 0;
  virtual int64_t LocalOffsetTicks() const = 0;
};

// Both clocks, moved only by the test that owns them.
class VirtualClock final : public Clock, public CalendarClock {
 public:
  // 2026-01-01 00:00:00 UTC: a fixed, ordinary day to start every test on.
  static constexpr int64_t kDefaultStartTicks = 639'028'224'000'000'000;

  explicit VirtualClock(int64_t utcStartTicks = kDefaultStartTicks, int64_t localOffsetTicks = 0)
      : utcStart_(utcStartTicks), localOffset_(localOffsetTicks) {}

  double Seconds() const override { return seconds_; }
  int64_t UtcTicks() const override {
    return utcStart_ + static_cast<int64_t>(seconds_ * 10'000'000.0);
  }
  int64_t LocalOffsetTicks() const override { return localOffset_; }

  void Advance(double seconds) { seconds_ += seconds; }
  void SetUtcStartTicks(int64_t ticks) { utcStart_ = ticks; }
  void SetLocalOffsetTicks(int64_t ticks) { localOffset_ = ticks; }

 private:
  double seconds_ = 0.0;
  int64_t utcStart_;
  int64_t localOffset_;
};

// The machine's monotonic clock and its calendar.
class SystemClock final : public Clock, public CalendarClock {
 public:
  SystemClock();
  double Seconds() const override;
  int64_t UtcTicks() const override;
  int64_t LocalOffsetTicks() const override;

 private:
  int64_t startNanoseconds_;
};

// The calendar clock that date and time code reads. The runtime installs its
// own; until then the machine's calendar is used.
const CalendarClock& CurrentCalendar();
void SetCurrentCalendar(const CalendarClock* calendar);

}  // namespace base

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// What a routine can wait for. `co_await` one of these inside a routine.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// A started routine, as `StartCoroutine` returns it: a name for stopping it,
// and something another routine can `co_await` until it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

enum class WaitKind : uint8_t {
  None,         // runs on at once
  NextFrame,    // the routine phase of the next frame
  ScaledTime,   // scaled time has reached `until`
  RealTime,     // real time has reached `until`
  FixedUpdate,  // after the next physics step
  EndOfFrame,   // after the draw pass
  Condition,    // `condition` holds (checked in the routine phase)
  Routine,      // routine `routine` has ended
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  int64_t sinceFrame = 0;  // frame count, or physics step count for FixedUpdate
  int64_t sincePass = 0;   // routine pass, for EndOfFrame
  uint64_t routine = 0;
  std::function<bool()> condition;
};

// A routine: a C++ coroutine run by the runtime on a behaviour. Calling a
// routine function makes it; it runs only once started (StartCoroutine, a
// message, or `co_await` inside another routine, which waits until it ends).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    uint64_t task = 0;  // the scheduler's id for this routine, once started

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };

    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitForSeconds wait);
    Suspend await_transform(WaitForSecondsRealtime wait);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitUntil wait);
    Suspend await_transform(WaitWhile wait);
    Suspend await_transform(RoutineHandle other);
    Suspend await_transform(Routine&& nested);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

}  // namespace engine

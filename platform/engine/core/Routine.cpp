/*
 * Turns each kind of `co_await` inside a routine into a record in the promise's `wait`, which the
 * scheduler in Runtime reads to decide when to resume the coroutine. The frame, time and condition
 * waits also note the frame they began in, so they cannot end before the next one. Returning `{}`
 * suspends the routine, and returning `{true}` lets it run on without stopping.
 */
#include "platform/engine/core/Routine.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

using Suspend = Routine::promise_type::Suspend;

Runtime::TimeState& Clock() {
  return Runtime::Current().time();
}

}  // namespace

Suspend Routine::promise_type::await_transform(NextFrame) {
  wait.kind = WaitKind::NextFrame;
  wait.sinceFrame = Clock().frameCount;
  return {};
}

Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
  wait.kind = WaitKind::ScaledTime;
  wait.sinceFrame = Clock().frameCount;
  wait.until = Clock().time + static_cast<double>(w.seconds);
  return {};
}

Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait.kind = WaitKind::RealTime;
  wait.sinceFrame = Clock().frameCount;
  wait.until = Runtime::Current().clock().Seconds() + static_cast<double>(w.seconds);
  return {};
}

Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
  wait.kind = WaitKind::FixedUpdate;
  wait.sinceFrame = Runtime::Current().physicsStepCount();
  return {};
}

Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait.kind = WaitKind::EndOfFrame;
  // Passes are counted, not frames: a wait begun earlier in a frame ends in that frame's
  // end-of-frame pass, while one begun inside that pass has to wait for the next frame's.
  wait.sincePass = Runtime::Current().routinePassCount();
  return {};
}

Suspend Routine::promise_type::await_transform(WaitUntil w) {
  wait.kind = WaitKind::Condition;
  wait.sinceFrame = Clock().frameCount;
  wait.condition = std::move(w.condition);
  return {};
}

Suspend Routine::promise_type::await_transform(WaitWhile w) {
  wait.kind = WaitKind::Condition;
  wait.sinceFrame = Clock().frameCount;
  wait.condition = [condition = std::move(w.condition)] { return !condition(); };
  return {};
}

Suspend Routine::promise_type::await_transform(RoutineHandle other) {
  Runtime& runtime = Runtime::Current();
  // One that has already ended, or was never started, lets the waiter go on at once.
  if (!other || !runtime.RoutineRunning(other.id()) || other.id() == task) return {true};
  wait.kind = WaitKind::Routine;
  wait.routine = other.id();
  runtime.AddWaiter(other.id(), task);
  return {};
}

Suspend Routine::promise_type::await_transform(Routine&& nested) {
  Runtime& runtime = Runtime::Current();
  RoutineTask* self = runtime.CurrentRoutine();
  Behaviour* owner = self != nullptr ? self->owner.get() : nullptr;
  if (owner == nullptr || !nested.valid()) return {true};
  // StartRoutine runs the child at once up to its first wait. If the child has ended by then, the
  // call below finds it not running and this routine goes on without suspending.
  const RoutineHandle child = runtime.StartRoutine(*owner, self->name, std::move(nested), task);
  return await_transform(child);
}

}  // namespace engine

/*
 * Advances a tween's factor step by step, eases it and passes the result to OnUpdate, where the
 * derived kind applies it. Start, Update and Play all run Step, which waits out the delay, moves
 * the factor by a signed rate, wraps or finishes, and calls Sample. The sign of the rate is the
 * play direction, so code that recomputes the rate must keep it. One shared reference, Current(),
 * marks the tweener whose finished event is running.
 */
#include "utility/tween/AbsTweener.h"

#include <cmath>
#include <string>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"

namespace Brumel {

namespace {

engine::Ref<AbsTweener>& Current() {
  static engine::Ref<AbsTweener> current;
  return current;
}

const engine::StaticsRegistration kReset{"AbsTweener", [] { Current() = nullptr; }};

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

AbsTweener* AbsTweener::current() {
  return Current().get();
}

void AbsTweener::LogUnableToAdd(std::string_view kind, engine::GameObject* go) {
  engine::Debug::LogError("Unable to add " + std::string(kind) + " to " + go->name(), go);
}

// The rate is cached with the duration it was computed for and keeps its sign when that changes:
// at -1 per second, setting duration to 0.5 gives -2. A zero or negative duration counts as 1000
// per second.
float AbsTweener::amountPerDelta() {
  if (duration == mDuration) return mAmountPerDelta;
  mDuration = duration;
  const float speed = engine::Mathf::Abs(duration > 0.0f ? 1.0f / duration : 1000.0f);
  mAmountPerDelta = speed * (mAmountPerDelta >= 0.0f ? 1.0f : -1.0f);
  return mAmountPerDelta;
}

void AbsTweener::Play(bool forward) {
  mAmountPerDelta = engine::Mathf::Abs(amountPerDelta());
  if (!forward) mAmountPerDelta = -mAmountPerDelta;
  set_enabled(true);
  Step();
}

// A reversed tween begins at 1. Clearing mStarted makes the next step count the delay again.
void AbsTweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

// From factor 0 it can only go forward; anywhere above, it turns round.
void AbsTweener::Toggle() {
  if (mFactor > 0.0f) {
    mAmountPerDelta = -amountPerDelta();
  } else {
    mAmountPerDelta = engine::Mathf::Abs(amountPerDelta());
  }
  set_enabled(true);
}

base::Event<>::Key AbsTweener::SetOnFinished(Action action) {
  onFinished.Clear();
  return onFinished.Add(std::move(action));
}

base::Event<>::Key AbsTweener::AddOnFinished(Action action) {
  return onFinished.Add(std::move(action));
}

void AbsTweener::Reset() {
  if (mStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void AbsTweener::Step() {
  const float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  const float now = ignoreTimeScale ? engine::Time::realtimeSinceStartup() : engine::Time::time();
  if (!mStarted) {
    mStarted = true;
    mStartTime = now + delay;
  }
  if (now < mStartTime) return;

  mFactor += amountPerDelta() * dt;

  if (style == Style::Loop) {
    // A reversed loop wraps from its start back to its end, as a forward one
    // wraps from its end to its start; otherwise it would rest at the start.
    if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
    // Overshoot is reflected: 1.25 becomes 0.75 and the direction flips.
    if (mFactor > 1.0f) {
      mFactor = 1.0f - (mFactor - std::floor(mFactor));
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0.0f) {
      mFactor = -mFactor;
      mFactor -= std::floor(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }

  // The comparisons are strict, so a factor of exactly 1 finishes only when a later step passes
  // it.
  if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
    mFactor = engine::Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    // Disabled before the event, so a listener that calls Play leaves the tween running.
    set_enabled(false);
    // A tween that ends while another's listeners run does not raise its own event.
    if (Current().get() == nullptr) {
      const engine::Ref<AbsTweener> previous = Current();
      Current() = this;
      onFinished();
      Current() = previous;
    }
    return;
  }
  Sample(mFactor, false);
}

void AbsTweener::Sample(float factor, bool isFinished) {
  float v = engine::Mathf::Clamp01(factor);
  switch (method) {
    case Method::Linear:
      break;
    // The steeper forms reshape the sine result: squared towards its slow end.
    case Method::EaseIn:
      v = 1.0f - std::sin(kHalfPi * (1.0f - v));
      if (steeperCurves) v = v * v;
      break;
    case Method::EaseOut:
      v = std::sin(kHalfPi * v);
      if (steeperCurves) {
        const float inv = 1.0f - v;
        v = 1.0f - inv * inv;
      }
      break;
    // At 0.25 the plain form gives about 0.091 and the steeper one about 0.017.
    case Method::EaseInOut:
      v = v - std::sin(kTwoPi * v) / kTwoPi;
      if (steeperCurves) {
        float w = 2.0f * v - 1.0f;
        const float sign = w >= 0.0f ? 1.0f : -1.0f;
        w = 1.0f - engine::Mathf::Abs(w);
        w = 1.0f - w * w;
        v = sign * w * 0.5f + 0.5f;
      }
      break;
    // Bounces near the end; BounceOut mirrors it and bounces near the start.
    case Method::BounceIn:
      v = Bounce(v);
      break;
    case Method::BounceOut:
      v = 1.0f - Bounce(1.0f - v);
      break;
  }
  // Runs after the clamp, so a curve may hand OnUpdate a value outside 0 to 1.
  if (animationCurve.length() > 0) v = animationCurve.Evaluate(v);
  OnUpdate(v, isFinished);
}

void AbsTweener::DeclareFields(engine::FieldTable& fields) {
  fields.Add("method", &AbsTweener::method);
  fields.Add("style", &AbsTweener::style);
  fields.Add("ignoreTimeScale", &AbsTweener::ignoreTimeScale);
  fields.Add("delay", &AbsTweener::delay);
  fields.Add("duration", &AbsTweener::duration);
  fields.Add("steeperCurves", &AbsTweener::steeperCurves);
  fields.Add("tweenGroup", &AbsTweener::tweenGroup);
}

// Four parabolas that meet at 1, with lows of 0.75, 0.9375 and 0.984375 between the meeting
// points; an x of 0.5 gives about 0.766, and 1 gives 1.
float AbsTweener::Bounce(float x) {
  if (x < 0.363636f) return 7.5625f * x * x;
  if (x < 0.727272f) {
    x -= 0.545454f;
    return 7.5625f * x * x + 0.75f;
  }
  if (x < 0.90909f) {
    x -= 0.818181f;
    return 7.5625f * x * x + 0.9375f;
  }
  x -= 0.9545454f;
  return 7.5625f * x * x + 0.984375f;
}

}  // namespace Brumel

/*
 * Moves a factor between 0 and 1 by frame time, shapes it with an easing method and a curve, and
 * passes the result to OnUpdate. Start and Update both go through Step, which moves the factor at
 * most once a frame, wraps or reverses it by style, and then samples it or ends the tween through
 * Finish. Play, Toggle and ResetToBeginning work on the same state between steps: the factor, the
 * signed speed and whether the start time is set. Disabling clears that start, so the delay counts
 * again on the next run.
 */
#include "platform/widgets/UITweener.h"

#include <cmath>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"

namespace {

// A static inside the function is built on first use, whatever order the program's globals are set
// up in.
engine::Ref<UITweener>& Current() {
  static engine::Ref<UITweener> current;
  return current;
}

const engine::StaticsRegistration kReset{"UITweener", [] { Current() = nullptr; }};

// Sums of frame times land a hair off round numbers; a factor this close to its
// end counts as there, so a 1 s tween ends in the frame that reaches 1 s.
constexpr float kEndTolerance = 1e-5f;

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

UITweener* UITweener::current() {
  return Current().get();
}

// The speed is worked out again only when the duration has changed, and it keeps its sign: at -1
// per second, a new duration of 0.5 gives -2.
float UITweener::amountPerDelta() {
  if (duration != mDuration) {
    mDuration = duration;
    const float speed = engine::Mathf::Abs(duration > 0.0f ? 1.0f / duration : 1000.0f);
    mAmountPerDelta = speed * engine::Mathf::Sign(mAmountPerDelta);
  }
  return mAmountPerDelta;
}

void UITweener::set_tweenFactor(float factor) {
  mFactor = engine::Mathf::Clamp01(factor);
}

UITweener::Direction UITweener::direction() {
  return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward;
}

void UITweener::Play(bool forward) {
  mAmountPerDelta = engine::Mathf::Abs(amountPerDelta());
  if (!forward) mAmountPerDelta = -mAmountPerDelta;
  set_enabled(true);
  // The tween runs from now; the frames to come move it.
  if (!mStarted) {
    mStarted = true;
    mStartTime = Now() + delay;
  }
  // With no duration and no delay left, the tween ends inside this call whatever its style;
  // otherwise the present factor is shown and Step takes over.
  if (duration <= 0.0f && Now() >= mStartTime) {
    Finish(mAmountPerDelta >= 0.0f);
  } else {
    Sample(mFactor, false);
  }
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void UITweener::Toggle() {
  // At factor 1 after a forward run the sign flips and the tween runs back; only at 0 is the
  // direction forced forwards.
  if (mFactor > 0.0f) {
    mAmountPerDelta = -amountPerDelta();
  } else {
    mAmountPerDelta = engine::Mathf::Abs(amountPerDelta());
  }
  set_enabled(true);
}

void UITweener::Start() {
  Step();
}

void UITweener::Update() {
  Step();
}

void UITweener::OnDisable() {
  mStarted = false;
}

float UITweener::Now() const {
  return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

void UITweener::Step() {
  // One step a frame, though both the start and the update ask for one.
  const int64_t frame = engine::Time::frameCount();
  if (frame == mLastStepFrame) return;
  mLastStepFrame = frame;

  const float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  const float now = Now();
  if (!mStarted) {
    // Asked for before this frame's time passed, so the whole frame counts.
    mStarted = true;
    // With now at 2.0, dt 0.1 and delay 0.05 the start is 1.95, so this frame moves the factor by
    // 0.05 s of speed.
    mStartTime = now - dt + delay;
  }
  if (now < mStartTime) return;

  // Only the part of the frame after the start time moves the factor.
  const float speed = amountPerDelta();
  mFactor += speed * engine::Mathf::Min(dt, now - mStartTime);

  if (style == Style::Loop) {
    // 1.25 wraps to 0.25 and -0.25 to 0.75; exactly 1 stays, so the end value can be shown.
    if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
    if (mFactor > 1.0f) {
      // Folds the overshoot back: 1.25 becomes 0.75, and the tween runs down from there.
      mFactor = 1.0f - (mFactor - std::floor(mFactor));
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0.0f) {
      mFactor = -mFactor;
      mFactor -= std::floor(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }

  // The speed was read before a ping-pong turn could flip mAmountPerDelta, so this is the
  // direction the frame moved in.
  const bool forward = speed >= 0.0f;
  const bool ended =
      duration <= 0.0f || (forward ? mFactor >= 1.0f - kEndTolerance : mFactor <= kEndTolerance);
  if (style == Style::Once && ended) {
    Finish(forward);
    return;
  }
  Sample(mFactor, false);
}

void UITweener::Finish(bool forward) {
  mFactor = forward ? 1.0f : 0.0f;
  Sample(mFactor, true);
  // Disabled before the callbacks run, so one that calls Play leaves the tween enabled.
  set_enabled(false);
  // A tween finishing inside another's callbacks does not call its own.
  if (Current().get() != nullptr) return;
  Current() = this;
  UITweener* self = this;
  EventDelegate::Execute(onFinished, engine::MessageArg::Of(self));
  Current() = nullptr;
}

void UITweener::Sample(float factor, bool isFinished) {
  float value = Ease(method, engine::Mathf::Clamp01(factor), steeperCurves);
  // The eased value, not the raw factor, is the curve's input; a curve of length 0 is skipped.
  if (animationCurve.length() > 0) value = animationCurve.Evaluate(value);
  OnUpdate(value, isFinished);
}

float UITweener::Ease(Method method, float v, bool steeper) {
  switch (method) {
    case Method::Linear:
      return v;
    case Method::EaseIn:
      return steeper ? v * v : 1.0f - std::sin(kHalfPi * (1.0f - v));
    case Method::EaseOut:
      if (steeper) {
        const float inv = 1.0f - v;
        return 1.0f - inv * inv;
      }
      return std::sin(kHalfPi * v);
    case Method::EaseInOut: {
      if (!steeper) return v - std::sin(kTwoPi * v) / kTwoPi;
      // Two parabolas meet at the middle: v = 0.25 gives w = -0.5, then 0.5, then 0.75, and the
      // result is -0.375 + 0.5 = 0.125.
      float w = 2.0f * v - 1.0f;
      const float sign = w >= 0.0f ? 1.0f : -1.0f;
      w = 1.0f - engine::Mathf::Abs(w);
      w = 1.0f - w * w;
      return sign * w * 0.5f + 0.5f;
    }
    case Method::BounceIn:
      return Bounce(v);
    case Method::BounceOut:
      return 1.0f - Bounce(1.0f - v);
  }
  return v;
}

float UITweener::Bounce(float x) {
  // Four arcs of one parabola meet at height 1, near x = 0.364, 0.727 and 0.909; the dips between
  // them reach 0.75, 0.9375 and 0.984375.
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

void UITweener::DeclareFields(engine::FieldTable& fields) {
  fields.Add("method", &UITweener::method);
  fields.Add("style", &UITweener::style);
  fields.Add("ignoreTimeScale", &UITweener::ignoreTimeScale);
  fields.Add("delay", &UITweener::delay);
  fields.Add("duration", &UITweener::duration);
  fields.Add("steeperCurves", &UITweener::steeperCurves);
  fields.Add("tweenGroup", &UITweener::tweenGroup);
  fields.Add("onFinished", &UITweener::onFinished);
}

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/EventDelegate.h"

// A tween: moves a factor from 0 to 1 (or back) over `duration` seconds after
// `delay`, shapes it with an easing method and a curve, and hands it to the
// kind below, which applies it to one property of its object. Tweens run on
// real time by default, so the interface animates while the game is paused.
class UITweener : public engine::Behaviour {
  ENGINE_COMPONENT(UITweener, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  enum class Method {
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
    BounceIn = 4,
    BounceOut = 5
  };
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  // The tweener whose finished callbacks are running; none at other times.
  static UITweener* current();

  Method method = Method::Linear;
  Style style = Style::Once;
  AnimationCurve animationCurve = AnimationCurve::Identity();
  bool ignoreTimeScale = true;
  float delay = 0.0f;
  float duration = 1.0f;
  bool steeperCurves = false;
  int32_t tweenGroup = 0;
  // Called when a one-shot tween ends; named methods receive the tweener.
  std::vector<EventDelegate> onFinished;

  // Signed change of the factor per second: its sign is the direction.
  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  void set_tweenFactor(float factor);
  Direction direction();

  void Sample(float factor, bool isFinished);
  // What a Begin of no duration does: the end value at once, and no more steps.
  void EndAtOnceIfInstant(float duration) {
    if (duration > 0.0f) return;
    Sample(1.0f, true);
    set_enabled(false);
  }
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the present direction (the end when reversed), shown at once.
  void ResetToBeginning();
  // Reverses a tween under way; a tween at its start plays forwards.
  void Toggle();

  void SetOnFinished(EventDelegate delegate) {
    EventDelegate::Set(onFinished, std::move(delegate));
  }
  void AddOnFinished(EventDelegate delegate) {
    EventDelegate::Add(onFinished, std::move(delegate));
  }
  void RemoveOnFinished(const engine::Component* target, std::string_view method) {
    EventDelegate::Remove(onFinished, target, method);
  }

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // A tweener of kind T on the object, ready to play forwards once from 0: the
  // object's first one of group 0, else a new one.
  template <typename T>
  static T* Begin(engine::GameObject* go, float duration);

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The easing methods on a factor in 0..1.
  static float Ease(Method method, float factor, bool steeper);
  static float Bounce(float x);

 protected:
  UITweener() = default;
  UITweener(const UITweener&) = default;

  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void Step();
  void Finish(bool forward);
  float Now() const;

  bool mStarted = false;
  float mStartTime = 0.0f;
  float mDuration = 0.0f;
  float mAmountPerDelta = 1000.0f;
  float mFactor = 0.0f;
  int64_t mLastStepFrame = -1;
};

template <typename T>
T* UITweener::Begin(engine::GameObject* go, float duration) {
  if (go == nullptr) return nullptr;
  T* tween = nullptr;
  for (T* candidate : go->GetComponents<T>()) {
    if (candidate->tweenGroup == 0) {
      tween = candidate;
      break;
    }
  }
  if (tween == nullptr) tween = go->AddComponent<T>();
  tween->duration = duration;
  tween->mStarted = false;
  tween->mFactor = 0.0f;
  tween->mAmountPerDelta = engine::Mathf::Abs(tween->amountPerDelta());
  tween->style = Style::Once;
  tween->animationCurve = AnimationCurve::Identity();
  tween->set_enabled(true);
  return tween;
}

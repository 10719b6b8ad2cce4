#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/widgets/AnimationCurve.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// The library's tween behaviour: moves a factor from 0 to 1 (or back) over
// `duration` seconds after `delay`, shapes it with an easing method and a curve,
// and hands it to the kind below, which applies it to one property of its object.
class AbsTweener : public engine::Behaviour {
  ENGINE_COMPONENT(AbsTweener, engine::Behaviour)

 public:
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
  using Action = std::function<void()>;

  // The tweener whose finished event is being raised; none at other times.
  static AbsTweener* current();

  Method method = Method::Linear;
  Style style = Style::Once;
  AnimationCurve animationCurve = AnimationCurve::Identity();
  // On real time, so the tween runs while the game is paused.
  bool ignoreTimeScale = true;
  float delay = 0.0f;
  float duration = 1.0f;
  bool steeperCurves = false;
  int32_t tweenGroup = 0;
  // Raised when a one-shot tween ends.
  base::Event<> onFinished;

  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  void set_tweenFactor(float factor) { mFactor = engine::Mathf::Clamp01(factor); }
  Direction direction() {
    return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward;
  }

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
  void ResetToBeginning();
  void Toggle();

  // Replaces every listener with `action`.
  base::Event<>::Key SetOnFinished(Action action);
  base::Event<>::Key AddOnFinished(Action action);
  void RemoveOnFinished(const base::Event<>::Key& action) { onFinished.Remove(action); }

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}
  // What resetting the component in the scene editor does.
  void Reset();

  // A tweener of kind T on the object, ready to play once forwards from 0: its
  // first one of kind T when that is of group 0, else its first of group 0,
  // else a new one.
  template <typename T>
  static T* Begin(engine::GameObject* go, float duration);

  void Start() override { Step(); }
  void Update() override { Step(); }
  void OnDisable() override { mStarted = false; }

  static float Bounce(float x);

  // The settings a scene may give every kind.
  static void DeclareFields(engine::FieldTable& fields);

 protected:
  AbsTweener() = default;
  AbsTweener(const AbsTweener&) = default;

  virtual void OnUpdate(float factor, bool isFinished) = 0;

  // One frame step: start, each frame while enabled, and inside Play.
  void Step();

  bool mStarted = false;
  float mStartTime = 0.0f;
  float mDuration = 0.0f;
  float mAmountPerDelta = 1000.0f;
  float mFactor = 0.0f;

 private:
  static void LogUnableToAdd(std::string_view kind, engine::GameObject* go);
};

template <typename T>
T* AbsTweener::Begin(engine::GameObject* go, float duration) {
  if (go == nullptr) return nullptr;
  T* tween = go->GetComponent<T>();
  if (tween != nullptr && tween->tweenGroup != 0) {
    tween = nullptr;
    for (T* candidate : go->GetComponents<T>()) {
      if (candidate->tweenGroup == 0) {
        tween = candidate;
        break;
      }
    }
  }
  if (tween == nullptr) {
    tween = go->AddComponent<T>();
    if (tween == nullptr) {
      LogUnableToAdd(T::StaticType().name(), go);
      return nullptr;
    }
  }
  tween->duration = duration;
  tween->mStarted = false;
  tween->mFactor = 0.0f;
  tween->mAmountPerDelta = engine::Mathf::Abs(tween->amountPerDelta());
  tween->style = Style::Once;
  tween->animationCurve = AnimationCurve::Identity();
  tween->set_enabled(true);
  return tween;
}

}  // namespace Brumel

#pragma once

#include <vector>

// One key of a curve: a value at a time, with the slopes on either side of it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// A cubic keyframe curve: between two keys it follows the Hermite spline of their
// values and tangents; before the first key and after the last it holds their values.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys);

  // The curve that maps every time in 0..1 to itself, as tweens start with.
  static AnimationCurve Identity();

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  void AddKey(const Keyframe& key);

  // An empty curve evaluates to 0.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;  // by time
};

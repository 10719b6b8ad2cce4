#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/AnimationClip.h"

namespace engine {

class Animation;

// One clip as a clip player holds it: its own playback time, speed, wrap mode,
// layer and blend weight. It lives as long as its clip stays in the player.
class AnimationState {
 public:
  AnimationState(std::shared_ptr<const AnimationClip> clip, std::string name);

  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  // The clip's length in seconds, whatever the speed.
  float length() const { return clip_ != nullptr ? clip_->length : 0.0f; }

  // Seconds into the clip. Looping clips count on past the length, so the whole
  // part of the normalised time is the number of passes.
  float time() const { return time_; }
  void set_time(float time) { time_ = time; }
  float normalizedTime() const;
  void set_normalizedTime(float normalizedTime) { time_ = normalizedTime * length(); }

  // A negative speed plays the clip backwards.
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  WrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }
  int32_t layer() const { return layer_; }
  void set_layer(int32_t layer) { layer_ = layer; }
  float weight() const { return weight_; }
  void set_weight(float weight) { weight_ = weight; }

  // Whether the state is playing.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Animation;

  std::shared_ptr<const AnimationClip> clip_;
  std::string name_;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  int32_t layer_ = 0;
  float weight_ = 0.0f;
  bool enabled_ = false;

  // A weight fade in progress: from, to, over how long, how far along.
  bool fading_ = false;
  float fadeFrom_ = 0.0f;
  float fadeTo_ = 0.0f;
  float fadeLength_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  bool stopWhenFaded_ = false;

  // The clip's events in time order (ties keep their order in the clip).
  std::vector<AnimationEvent> events_;
};

}  // namespace engine

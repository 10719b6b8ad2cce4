/*
 * Builds a playback state from a shared clip and turns its time into passes through that clip.
 */
#include "platform/engine/media/AnimationState.h"

#include <algorithm>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip, std::string name)
    : clip_(std::move(clip)), name_(std::move(name)) {
  if (clip_ != nullptr) {
    wrapMode_ = clip_->wrapMode;
    // A copy is needed because the shared clip is const and cannot be sorted in place.
    events_ = clip_->events;
    std::stable_sort(
        events_.begin(), events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0.0f ? time_ / len : 0.0f;
}

}  // namespace engine

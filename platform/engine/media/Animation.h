#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/media/AnimationClip.h"
#include "platform/engine/media/AnimationState.h"

namespace engine {

// What a play does to the clips already playing.
enum class PlayMode : int32_t { StopSameLayer = 0, StopAll = 4 };
// When a queued clip starts: once the clips of its layer are done, or at once.
enum class QueueMode : int32_t { CompleteOthers = 0, PlayNow = 2 };

// The clip player: named clip states that play, cross-fade and queue on layers,
// advanced once per frame by scaled time while the component is enabled on an
// active object. Clip events are sent as named messages to the object's
// components (no receiver required) after the frame's advance.
class Animation : public Behaviour {
  ENGINE_COMPONENT(Animation, Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  Animation();
  Animation(const Animation& other);

  // Adds a state for the clip under `newName` (the clip's own name when left
  // out); a state of that name is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string newName);
  void RemoveClip(std::string_view name);
  int32_t GetClipCount() const { return static_cast<int32_t>(states_.size()); }

  // The state of that name, or none.
  AnimationState* operator[](std::string_view name) const { return GetState(name); }
  AnimationState* GetState(std::string_view name) const;
  std::vector<AnimationState*> states() const;

  // The wrap mode of states whose own mode is `Default`.
  WrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Plays the state at full weight from where its time stands, stopping the
  // others of its layer (or all). Clips still queued for those layers are
  // dropped. False, with a warning, for an unknown name.
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in and the others of its layer (or all) out over
  // `fadeLength` seconds; the faded ones stop when their weight reaches 0.
  void CrossFade(std::string_view name, float fadeLength = 0.3f,
                 PlayMode mode = PlayMode::StopSameLayer);
  // Plays the state from its start once every other clip of its layer has
  // stopped or, when it does not loop, reached its end; or at once with
  // `PlayNow`. The state itself is played (there is no copy), so it is
  // returned, or none for an unknown name.
  AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers,
                                  PlayMode mode = PlayMode::StopSameLayer);

  // Stopping sets a state's time back to 0 and drops what was queued.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);

  bool IsPlaying(std::string_view name) const;
  // Whether any state plays (a clip held on its last frame counts).
  bool isPlaying() const;

  // The frame's step: fades, times, wrap modes, queued clips, then events.
  void Advance(float deltaTime);

  // Gives a state to each clip the content file listed that has none yet.
  void Awake() override;

 private:
  struct Queued {
    std::string name;
    float fadeLength = 0.0f;
    PlayMode mode = PlayMode::StopSameLayer;
  };

  AnimationState* Find(std::string_view name, const char* call) const;
  WrapMode Resolve(const AnimationState& state) const;
  bool Done(const AnimationState& state) const;
  void StopState(AnimationState& state);
  void Start(AnimationState& state, float fadeLength, PlayMode mode, bool dropQueued);
  void StartQueued();
  void Register();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Queued> queue_;
  WrapMode wrapMode_ = WrapMode::Default;
  // The clips a content file gives; they become states when the player wakes.
  std::vector<AnimationClip> clips_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {

// A sound emitter. It keeps the state the game reads and sets: which clip plays,
// how far along, and the one-shots still sounding. Playback runs on real time
// (sound does not stop with the time scale) and halts while the listener is
// paused; disabling the source stops it.
class AudioSource : public Behaviour {
  ENGINE_COMPONENT(AudioSource, Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    float elapsed = 0.0f;
  };

  AudioSource();
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  // 0 to 1; values outside are clamped.
  float volume() const { return volume_; }
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  // 0 a flat (2D) sound, 1 fully placed in the world.
  float spatialBlend() const { return spatialBlend_; }
  void set_spatialBlend(float blend);
  void OnFieldsRead() override {
    set_volume(volume_);
    set_spatialBlend(spatialBlend_);
  }

  // Plays the clip from its start (nothing without a clip).
  void Play();
  void Stop();
  // Plays a clip over whatever else plays, without changing `clip`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Makes a temporary object at the point that plays the clip and is destroyed
  // once the clip has played (in scaled time, as any delayed destroy).
  static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position,
                              float volume = 1.0f);

  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void set_time(float time) { time_ = time; }
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  // Takes the clip a content file gave, unless code has set one.
  void Awake() override;
  void OnDisable() override { Stop(); }

  // The frame's step, by real seconds.
  void Advance(float seconds);

 private:
  void Register();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  float spatialBlend_ = 0.0f;
  bool playing_ = false;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;
  // The clip a content file gives; it becomes `clip` when the source wakes.
  AudioClip clipFields_;
};

}  // namespace engine

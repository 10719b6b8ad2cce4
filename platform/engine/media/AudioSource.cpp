/*
 * Tracks playback position only: a per-runtime list of sources is stepped from an animation
 * handler by unscaled time, and each source moves its clip and its one-shots forward. Constructors
 * add a source to that list through a Ref, and dead Refs are dropped after a step. A clip from
 * content waits in its own field until Awake turns it into the shared clip that Play needs.
 */
#include "platform/engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/media/AudioListener.h"

namespace engine {

namespace {

struct AudioSources {
  AudioSources() {
    // The handler is added once, when the service is first built, and looks the service up again
    // on each call.
    Runtime::Current().animationHandlers().push_back(
        [] { Runtime::Current().Service<AudioSources>().Step(); });
  }

  void Step() {
    // Returning here freezes clips and one-shots alike, so they resume from where they were.
    if (AudioListener::pause()) return;
    const float delta = Time::unscaledDeltaTime();
    const size_t count = sources.size();
    for (size_t i = 0; i < count; ++i) {
      AudioSource* source = sources[i].get();
      if (source != nullptr && source->isActiveAndEnabled()) source->Advance(delta);
    }
    std::erase_if(sources, [](const Ref<AudioSource>& ref) { return !ref; });
  }

  std::vector<Ref<AudioSource>> sources;
};

}  // namespace

AudioSource::AudioSource() {
  Register();
}

// Playback state is left out, so a copy starts stopped, at time 0 and with no one-shots. A new
// setting has to be added to this list by hand.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      spatialBlend_(other.spatialBlend_),
      clipFields_(other.clipFields_) {
  Register();
}

void AudioSource::Awake() {
  // The name decides whether content gave a clip; one with a length but an empty name is ignored.
  if (clip_ == nullptr && !clipFields_.name.empty()) {
    clip_ = std::make_shared<const AudioClip>(clipFields_);
  }
}

void AudioSource::Register() {
  // A source made with no current runtime is never listed, so the frame step does not reach it.
  if (Runtime* runtime = Runtime::TryCurrent())
    runtime->Service<AudioSources>().sources.emplace_back(this);
}

void AudioSource::set_volume(float volume) {
  volume_ = Mathf::Clamp01(volume);
}
void AudioSource::set_spatialBlend(float blend) {
  spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::Play() {
  if (clip_ == nullptr) return;
  playing_ = true;
  time_ = 0.0f;
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip == nullptr) {
    Debug::LogWarning("PlayOneShot was called with a null audio clip", this);
    return;
  }
  oneShots_.push_back({std::move(clip), volumeScale, 0.0f});
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position,
                                  float volume) {
  if (clip == nullptr) return;
  GameObject* go = GameObject::Create("One shot audio");
  go->transform()->set_position(position);
  auto* source = go->AddComponent<AudioSource>();
  // Read before the clip is moved away below, as the delayed destroy still needs it.
  const float length = clip->length;
  source->set_clip(std::move(clip));
  source->set_spatialBlend(1.0f);
  source->set_volume(volume);
  source->Play();
  Object::Destroy(go, length);
}

void AudioSource::Advance(float seconds) {
  const float step = seconds;
  if (playing_ && clip_ != nullptr) {
    time_ += step;
    if (time_ >= clip_->length) {
      // Looping keeps the overshoot: with a length of 2, time 1.9 and a step of 0.3 give 2.2,
      // which wraps to 0.2. A zero length takes the other branch, because fmod by 0 would give
      // NaN.
      if (loop_ && clip_->length > 0.0f) {
        time_ = std::fmod(time_, clip_->length);
      } else {
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  // One-shots advance even when the main clip is stopped. PlayOneShot has refused null clips, so
  // the length can be read here.
  for (OneShot& shot : oneShots_) shot.elapsed += step;
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.elapsed >= shot.clip->length; });
}

void AudioClip::DeclareFields(FieldTable& fields) {
  fields.Add("name", &AudioClip::name);
  fields.Add("length", &AudioClip::length);
}

void AudioSource::DeclareFields(FieldTable& fields) {
  // Fills the holding field, not the live clip. Volume and blend are written raw here and clamped
  // afterwards by OnFieldsRead.
  fields.Add("clip", &AudioSource::clipFields_);
  fields.Add("volume", &AudioSource::volume_);
  fields.Add("loop", &AudioSource::loop_);
  fields.Add("mute", &AudioSource::mute_);
  fields.Add("spatialBlend", &AudioSource::spatialBlend_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AudioSource);

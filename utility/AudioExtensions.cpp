/*
 * Sets up an audio source in one call, from spatial blend and position to clip, volume and
 * looping.
 */
#include "utility/AudioExtensions.h"

#include <utility>

#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"

namespace Brumel {

void AudioExtensions::ConfigSource(engine::AudioSource* source,
                                   std::shared_ptr<const engine::AudioClip> clip, float volume,
                                   bool looping, float spatialBlend,
                                   const engine::Vector3& position) {
  // Checked before the first setter, so a missing source throws with nothing changed.
  engine::Require(source, "ConfigSource: the audio source");
  source->set_spatialBlend(spatialBlend);
  source->transform()->set_position(position);
  // The shared pointer is moved on, so `clip` is empty after this line.
  source->set_clip(std::move(clip));
  source->set_volume(volume);
  source->set_loop(looping);
}

}  // namespace Brumel

#pragma once

#include <memory>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"

namespace Brumel {

class AudioExtensions final {
 public:
  AudioExtensions() = delete;

  // Readies the source to play the clip at a world position; it does not start
  // playing. A missing source throws engine::NullReferenceException.
  static void ConfigSource(engine::AudioSource* source,
                           std::shared_ptr<const engine::AudioClip> clip, float volume,
                           bool looping, float spatialBlend, const engine::Vector3& position);
};

}  // namespace Brumel

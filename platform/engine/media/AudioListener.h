#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

// The ear of the scene. Its global volume and pause are the game's sound switch
// and the pause during full-screen ads; they are kept per runtime, whether or
// not a listener component exists.
class AudioListener : public Behaviour {
  ENGINE_COMPONENT(AudioListener, Behaviour)

 public:
  AudioListener() = default;

  // 0 (silent) to 1.
  static float volume();
  static void set_volume(float volume);
  // While paused, no audio source advances.
  static bool pause();
  static void set_pause(bool paused);
};

}  // namespace engine

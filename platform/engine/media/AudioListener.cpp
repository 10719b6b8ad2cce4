/*
 * Global sound volume and pause flag, held in a service of the current runtime and reached through
 * static accessors, so each accessor needs a runtime to be current.
 */
#include "platform/engine/media/AudioListener.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

struct ListenerState {
  float volume = 1.0f;
  bool paused = false;
};

ListenerState& State() {
  return Runtime::Current().Service<ListenerState>();
}

}  // namespace

float AudioListener::volume() {
  return State().volume;
}
void AudioListener::set_volume(float volume) {
  // Clamping on write keeps readers within 0 to 1.
  State().volume = Mathf::Clamp01(volume);
}
bool AudioListener::pause() {
  return State().paused;
}
void AudioListener::set_pause(bool paused) {
  State().paused = paused;
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AudioListener);

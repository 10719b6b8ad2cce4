#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FieldTable;

// What happens when playback runs past either end of a clip. `Default` takes
// the clip player's own wrap mode (and `Once` when that too is `Default`).
enum class WrapMode : int32_t {
  Default = 0,
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  // Holds the last frame and goes on playing.
  ClampForever = 8,
};

// Which parameter of an event, if any, travels with its message.
enum class AnimationEventArgument : int32_t { None = 0, Float = 1, Int = 2, String = 3 };

// A named message that a clip sends to its object's components when playback
// passes `time` (seconds into the clip), carrying the chosen parameter.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  AnimationEventArgument argument = AnimationEventArgument::None;
  float floatParameter = 0.0f;
  int32_t intParameter = 0;
  std::string stringParameter;

  static void DeclareFields(FieldTable& fields);
};

// One step of a collider track: from `time` (seconds into the clip) on, the
// track's colliders are switched on or off.
struct AnimationColliderKey {
  float time = 0.0f;
  bool enabled = true;

  static void DeclareFields(FieldTable& fields);
};

// Switches the colliders of one object at or below the clip player's own
// (`path` of child names from it; empty for the player's object) while the
// clip plays. It is a step curve sampled after each advance: the last key at
// or before the clip time holds, and before the first key the track leaves the
// colliders as they are. The value stays once the clip stops.
struct AnimationColliderTrack {
  std::string path;
  std::vector<AnimationColliderKey> keys;

  std::optional<bool> Sample(float time) const;

  static void DeclareFields(FieldTable& fields);
};

// A clip asset: plain data that templates fill in. Its length is gameplay data
// (combo and death timings are read from it); the poses themselves are not kept.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<AnimationEvent> events;
  std::vector<AnimationColliderTrack> colliderTracks;

  void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }

  static void DeclareFields(FieldTable& fields);
};

}  // namespace engine

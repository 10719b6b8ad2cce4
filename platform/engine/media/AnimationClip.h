#pragma once

#include <cstdint>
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

// A clip asset: plain data that templates fill in. Its length is gameplay data
// (combo and death timings are read from it); the poses themselves are not kept.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<AnimationEvent> events;

  void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }

  static void DeclareFields(FieldTable& fields);
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The engine's one process-wide random generator: xorshift128 on four 32-bit words,
// each word seeded with MurmurHash3's finaliser of seed + k * 0x9E3779B9 (k = 1..4).
// Everything is derived from its 32-bit outputs with integer steps and exactly
// rounded float operations, so a seed gives the same values on every platform.
// docs/random.md describes the algorithm and how each range is derived.
//
// At start-up, and at every statics reset, the generator is seeded with kStartSeed.
// Every call below except the point and rotation draws takes exactly one output.
class Random {
 public:
  static constexpr int32_t kStartSeed = 0;

  struct State {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static void InitState(int32_t seed);
  static State state();
  // An all-zero state, which the algorithm cannot leave, is replaced by the state of
  // kStartSeed.
  static void set_state(const State& state);

  // From min up to but not including max. When max < min the range runs the other
  // way, from min down to but not including max: Range(5, 2) gives 5, 4 or 3. When
  // the two are equal, min (an output is still taken).
  static int32_t Range(int32_t min, int32_t max);
  // From min to max, both included; the bounds may come in either order.
  static float Range(float min, float max);
  // From 0 to 1, both included.
  static float value();

  // Uniform over the disc, the ball and the sphere of radius 1; a uniformly
  // distributed rotation. These draw by rejection, so they take a varying number of
  // outputs (on average about 2.5, 5.7, 5.7 and 13).
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
};

}  // namespace engine

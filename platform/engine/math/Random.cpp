#include "platform/engine/math/Random.h"

#include <cmath>

#include "platform/engine/core/Statics.h"

namespace engine {

namespace {

// MurmurHash3's 32-bit finaliser: a bijection that spreads every input bit over the
// whole word.
constexpr uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

// Each word is the mix of the seed plus a multiple of the golden-ratio constant, so
// neighbouring seeds start far apart. The state is never all zero: Mix(v) is 0 only
// for v = 0, and the four inputs differ.
constexpr Random::State SeedState(int32_t seed) {
  const uint32_t base = static_cast<uint32_t>(seed);
  return {Mix(base + 0x9E3779B9u * 1u), Mix(base + 0x9E3779B9u * 2u), Mix(base + 0x9E3779B9u * 3u),
          Mix(base + 0x9E3779B9u * 4u)};
}

constinit Random::State g_state = SeedState(Random::kStartSeed);

const StaticsRegistration kReset{"Random", [] { Random::InitState(Random::kStartSeed); }};

// xorshift128: the oldest word is shifted and mixed into the newest.
uint32_t Next() {
  uint32_t t = g_state.s0;
  t ^= t << 11;
  t ^= t >> 8;
  const uint32_t s = g_state.s3;
  g_state.s0 = g_state.s1;
  g_state.s1 = g_state.s2;
  g_state.s2 = s;
  g_state.s3 = t ^ s ^ (s >> 19);
  return g_state.s3;
}

// The top 23 bits over 2^23 - 1: 0 and 1 both come out, each once in 2^23 draws.
// An integer below 2^24 converts exactly and the division is correctly rounded,
// so the result is the same everywhere.
float NextUnit() {
  return static_cast<float>(Next() >> 9) / 8388607.0f;
}

// -1 to 1, both included.
float NextSigned() {
  return NextUnit() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(int32_t seed) {
  g_state = SeedState(seed);
}

Random::State Random::state() {
  return g_state;
}

void Random::set_state(const State& state) {
  g_state = state == State{} ? SeedState(kStartSeed) : state;
}

int32_t Random::Range(int32_t min, int32_t max) {
  const uint64_t r = Next();
  if (min == max) return min;
  // The output scaled to the span by its high bits (a multiply and a shift), so any
  // span up to 2^32 - 1 works and no value is out of range.
  if (min < max) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>((r * span) >> 32));
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
  return static_cast<int32_t>(static_cast<int64_t>(min) - static_cast<int64_t>((r * span) >> 32));
}

float Random::Range(float min, float max) {
  const float t = NextUnit();
  // The far end exactly when t is 1; min + (max - min) can round next to it.
  if (t == 1.0f) return max;
  const float r = min + (max - min) * t;
  return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

float Random::value() {
  return NextUnit();
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const float x = NextSigned();
    const float y = NextSigned();
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const float x = NextSigned();
    const float y = NextSigned();
    const float z = NextSigned();
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const float x = NextSigned();
    const float y = NextSigned();
    const float z = NextSigned();
    const float sqr = x * x + y * y + z * z;
    // Points very near the centre are dropped: their direction is mostly rounding.
    if (sqr <= 1.0f && sqr > 1e-6f) {
      const float length = std::sqrt(sqr);
      return {x / length, y / length, z / length};
    }
  }
}

Quaternion Random::rotation() {
  // A point uniform in the 4D ball, pushed out onto its sphere, is a uniformly
  // distributed unit quaternion, and so a uniformly distributed rotation.
  for (;;) {
    const float x = NextSigned();
    const float y = NextSigned();
    const float z = NextSigned();
    const float w = NextSigned();
    const float sqr = x * x + y * y + z * z + w * w;
    if (sqr <= 1.0f && sqr > 1e-6f) {
      const float length = std::sqrt(sqr);
      return {x / length, y / length, z / length, w / length};
    }
  }
}

}  // namespace engine

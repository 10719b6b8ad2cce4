#pragma once

#include <cstdint>

#include "game/dungeon/generator/csMersenneTwister.h"

// The one random source of map generation. Seeding it also seeds the engine's
// generator, so a level seed fixes the map and everything the level build draws.
class csRandom final {
 public:
  // The shared instance, made with an unseeded twister on first use.
  static csRandom& Instance() {
    static csRandom& instance = Create();
    return instance;
  }

  void Initialize(int32_t seed);
  // 0 to maxValue, both included.
  int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
  int32_t Next(int32_t minValue, int32_t maxValue) {
    ++drawCount_;
    return mersenneTwister.Next(minValue, maxValue);
  }
  int32_t GetSeed() const { return mSeed; }

  // How many numbers were drawn through Next since the instance was made; the
  // generator measures its progress in draws.
  uint64_t DrawCount() const { return drawCount_; }

  csMersenneTwister mersenneTwister;
  int32_t mSeed = 0;

 private:
  csRandom() = default;

  // Makes the shared instance and registers its reset, which puts a fresh,
  // unseeded source in its place.
  static csRandom& Create();

  uint64_t drawCount_ = 0;
};

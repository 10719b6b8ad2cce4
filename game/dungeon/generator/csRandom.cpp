/*
 * Makes and seeds the shared source; a reset assigns into the same static object, so the reference
 * cached by Instance stays valid, while Initialize leaves the draw count running.
 */
#include "game/dungeon/generator/csRandom.h"

#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Random.h"

csRandom& csRandom::Create() {
  static csRandom instance;
  static const engine::StaticsRegistration kReset{"csRandom", [] { instance = csRandom(); }};
  return instance;
}

void csRandom::Initialize(int32_t seed) {
  mersenneTwister.init_genrand(static_cast<uint32_t>(seed));
  engine::Random::InitState(seed);
  mSeed = seed;
}

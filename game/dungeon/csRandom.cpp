/*
 * Seeds a Mersenne Twister and the engine's own random generator from one number, so both
 * sequences repeat for equal seeds.
 */
#include "game/dungeon/csRandom.h"

#include "platform/engine/Random.h"
#include "platform/engine/Statics.h"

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

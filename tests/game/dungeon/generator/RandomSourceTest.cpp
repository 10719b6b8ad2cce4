/*
 * Pins the exact numbers of the Mersenne Twister used for maps and of the shared source built on
 * it. The twister reseeds itself at the start of each block of 624 outputs, multiplying its stored
 * seed by 100000 modulo 2^32, so it agrees with the standard generator only block by block and
 * under a changed seed. Reference supplies those standard blocks and Draw the actual ones. The
 * conversion tests instead plant a chosen raw output, so the result for a single value can be
 * worked out by hand. The last tests cover the shared source: its seeding, draw count and reset.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "game/dungeon/generator/IndexOutOfRangeException.h"
#include "game/dungeon/generator/csMersenneTwister.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Random.h"
#include "tests/game/dungeon/generator/MapTestSupport.h"

namespace {

using maptest::ForceNextOutput;
using maptest::MapTest;

class MapRandomTest : public MapTest {};

// Reference MT19937 (the standard library's) seeded with `seed`: its first n outputs.
std::vector<uint32_t> Reference(uint32_t seed, size_t n) {
  std::mt19937 reference(seed);
  std::vector<uint32_t> out(n);
  // The standard generator's result type may be wider than 32 bits, hence the cast.
  for (uint32_t& value : out) value = static_cast<uint32_t>(reference());
  return out;
}

std::vector<uint32_t> Draw(csMersenneTwister& twister, size_t n) {
  std::vector<uint32_t> out(n);
  for (uint32_t& value : out) value = twister.genrand_int32();
  return out;
}

TEST_F(MapRandomTest, SeedOneGivesTheQuotedOutputsAndRenewsItsSeedEveryBlock) {
  csMersenneTwister twister;
  twister.Initialize(1);
  const std::vector<uint32_t> block = Draw(twister, 624);
  EXPECT_EQ(block[0], 1235064505u);
  EXPECT_EQ(block[1], 4034894410u);
  EXPECT_EQ(block[2], 2182909370u);
  EXPECT_EQ(block, Reference(100000u, 624));
  // Output 625 is the first of the second block. By then the seed is 100000 * 100000 =
  // 10000000000, which modulo 2^32 leaves 1410065408.
  EXPECT_EQ(twister.genrand_int32(), 4036328884u);
  EXPECT_EQ(twister.seed, 1410065408u);
}

// Block k of 624 outputs is reference MT19937 seeded with s * 10^(5k) mod 2^32;
// from the seventh block on that seed is 0 for every s.
TEST_F(MapRandomTest, EveryBlockRestartsFromAHundredThousandTimesThePreviousSeed) {
  for (const uint32_t s : {1u, 2u, 7u, 12345u, 4294967295u}) {
    SCOPED_TRACE(s);
    csMersenneTwister twister;
    twister.init_genrand(s);
    uint32_t blockSeed = s;
    for (int block = 0; block < 9; ++block) {
      // Unsigned multiplication wraps modulo 2^32 as the twister's does. Since 100000 contains the
      // factor 2^5, seven rounds bring in 2^35, and nothing of the starting seed remains in 32
      // bits.
      blockSeed *= 100000u;
      ASSERT_EQ(Draw(twister, 624), Reference(blockSeed, 624)) << "block " << block;
    }
    EXPECT_EQ(blockSeed, 0u);
  }
}

TEST_F(MapRandomTest, AfterBlockSixEverySeedRepeatsTheUnseededBlock) {
  csMersenneTwister unseeded;
  // A twister that was never seeded has seed 0, and 0 times 100000 stays 0, so it produces this
  // same block over and over.
  const std::vector<uint32_t> zeroBlock = Draw(unseeded, 624);
  EXPECT_EQ(zeroBlock.front(), 2357136044u);
  EXPECT_EQ(unseeded.genrand_int32(), 2357136044u);  // the 625th
  Draw(unseeded, 623);
  EXPECT_EQ(unseeded.genrand_int32(), 2357136044u);  // the 1249th

  for (const int32_t seed : {1, 6, -5, 1000001}) {
    csMersenneTwister twister;
    twister.Initialize(seed);
    // Skips 6 * 624 outputs, the blocks that can still depend on the seed.
    Draw(twister, 3744);
    EXPECT_EQ(Draw(twister, 624), zeroBlock) << seed;
    EXPECT_EQ(Draw(twister, 624), zeroBlock) << seed;
  }
}

TEST_F(MapRandomTest, SeedingTakesTheSeedTimesAHundredThousandBeforeTheFirstOutput) {
  // Checks the reference itself first, against the well-known first output of the standard
  // generator's default seed.
  EXPECT_EQ(Reference(5489u, 1).front(), 3499211612u);
  csMersenneTwister twister;
  twister.init_genrand(5489u);
  EXPECT_EQ(twister.genrand_int32(), Reference(548900000u, 1).front());
}

// Seeding with a key leaves 19650218 as the stored seed, and the first draw rebuilds the state
// from that seed. Whatever the key mixed into the state is lost before it can influence an output.
TEST_F(MapRandomTest, ArraySeedingEndsUpAsSeedingWith19650218WhateverTheKey) {
  csMersenneTwister plain;
  plain.init_genrand(19650218u);
  // 700 outputs run past the first block, so the reseeding at its end is compared as well.
  const std::vector<uint32_t> expected = Draw(plain, 700);
  for (const std::vector<int32_t>& key : {std::vector<int32_t>{0x123, 0x234, 0x345, 0x456},
                                          std::vector<int32_t>{-1}, std::vector<int32_t>(700, 9)}) {
    csMersenneTwister twister;
    twister.Initialize(key);
    EXPECT_EQ(twister.seed, 19650218u);
    EXPECT_EQ(twister.mt[0], 0x80000000u);
    EXPECT_EQ(Draw(twister, 700), expected);
  }
  csMersenneTwister twister;
  EXPECT_THROW(twister.Initialize(std::vector<int32_t>{}), IndexOutOfRangeException);
  // A stated length greater than the key must fail, not read past its end.
  EXPECT_THROW(twister.init_by_array({1u, 2u}, 3), IndexOutOfRangeException);
}

TEST_F(MapRandomTest, ReseedingInitialisersSeedLikeInitGenrand) {
  csMersenneTwister a;
  csMersenneTwister b;
  a.Constructor(-1);
  b.init_genrand(4294967295u);
  // The signed seed is taken modulo 2^32, so -1 becomes 4294967295.
  EXPECT_EQ(a.seed, 4294967295u);
  EXPECT_EQ(Draw(a, 5), Draw(b, 5));

  csMersenneTwister clock;
  clock.Constructor();
  EXPECT_LT(clock.seed, 1000u);
  // 624 means seeded with no output left, so the next draw builds a block. A twister that was
  // never seeded holds 625.
  EXPECT_EQ(clock.mti, 624);
}

TEST_F(MapRandomTest, FreshTwisterHasTheDocumentedState) {
  csMersenneTwister twister;
  EXPECT_EQ(twister.seed, 0u);
  EXPECT_EQ(twister.mti, 625);
  EXPECT_EQ(twister.mag01[0], 0u);
  EXPECT_EQ(twister.mag01[1], csMersenneTwister::MATRIX_A);
  EXPECT_EQ(csMersenneTwister::MaxRandomInt(), 2147483647);
}

struct FloatCase {
  uint32_t x;
  double real1;
  double real2;
  double real3;
};

TEST_F(MapRandomTest, RealConversionsOfGivenOutputs) {
  // Written as a bit pattern to make the expected value exact. It is the step of genrand_real1:
  // output 1 gives d1, and the highest output gives exactly 1.0, which the other two conversions
  // do not reach.
  const double d1 = std::bit_cast<double>(uint64_t{0x3DF0000000100000});
  const std::vector<FloatCase> cases = {
      {0u, 0.0, 0.0, 0.5 / 4294967296.0},
      {1u, d1, 1.0 / 4294967296.0, 1.5 / 4294967296.0},
      {2147483648u, 2147483648.0 * d1, 0.5, 2147483648.5 / 4294967296.0},
      {4294967295u, 1.0, 4294967295.0 / 4294967296.0, 4294967295.5 / 4294967296.0},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.x);
    csMersenneTwister t;
    // Each conversion uses up a draw, so the output is planted again before each call.
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.genrand_real1(), c.real1);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextDouble(true), c.real1);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextDouble(), c.real2);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextDouble(false), c.real2);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextDoublePositive(), c.real3);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.genrand_int31(), static_cast<int32_t>(c.x >> 1));
  }
}

// The double is rounded to the nearest float, which is 1 from 4294967168 up.
TEST_F(MapRandomTest, FloatsRoundUpToOneAtTheTopWhileDoublesStayBelow) {
  struct Case {
    uint32_t x;
    bool floatIsOne;
  };
  // The largest float below 1 corresponds to 4294967040 of 2^32, so the halfway point is
  // 4294967168. That tie rounds to 1, and one less rounds down.
  for (const Case c :
       {Case{4294967167u, false}, Case{4294967168u, true}, Case{4294967295u, true}}) {
    SCOPED_TRACE(c.x);
    csMersenneTwister t;
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextFloat() == 1.0f, c.floatIsOne);
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.NextFloatPositive() == 1.0f, c.floatIsOne);
    ForceNextOutput(t, c.x);
    EXPECT_LT(t.NextDouble(), 1.0);
  }
  csMersenneTwister t;
  ForceNextOutput(t, 4294967295u);
  EXPECT_EQ(t.NextFloat(true), 1.0f);
}

TEST_F(MapRandomTest, FiftyThreeBitValueCombinesTwoDraws) {
  csMersenneTwister t;
  t.Initialize(3);
  // Must be copied before any draw, so that both twisters deliver the same two outputs.
  csMersenneTwister copy = t;
  const uint32_t a = copy.genrand_int32() >> 5;
  const uint32_t b = copy.genrand_int32() >> 6;
  // The first draw gives the upper 27 bits and the second the lower 26, since 67108864 is 2^26.
  // The sum is divided by 2^53.
  EXPECT_EQ(t.genrand_res53(), (a * 67108864.0 + b) / 9007199254740992.0);
  EXPECT_EQ(t.mti, copy.mti);
  EXPECT_EQ(t.Next53BitRes(), copy.Next53BitRes());
}

struct RangeCase {
  uint32_t x;
  int32_t lo;
  int32_t hi;
  int32_t expected;
};

// Both bounds are included and may come in either order. Output 2147483648 is half the range, so
// 0..99 gives 0.5 * 100 = 50, and 5..3 is read as 3..5 and gives 3 + 1 = 4.
TEST_F(MapRandomTest, RangeOfGivenOutputs) {
  const std::vector<RangeCase> cases = {
      {4294967295u, 0, 99, 99},
      {4294967295u, 1, 99, 99},
      {0u, 0, 99, 0},
      {0u, 1, 99, 1},
      {2147483648u, 0, 99, 50},
      {4294967295u, 99, 0, 99},
      {2147483648u, 5, 3, 4},
      {123456789u, 4, 4, 4},
      {4294967295u, -5, -5, -5},
      {4294967295u, -3, 2, 2},
      {0u, -3, 2, -3},
      // A span wider than 32 bits wraps, but the result stays within the bounds.
      {4294967295u, std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::min()},
      {2147483648u, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::min()},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " in " << c.lo << ".." << c.hi);
    csMersenneTwister t;
    ForceNextOutput(t, c.x);
    EXPECT_EQ(t.Next(c.lo, c.hi), c.expected);
    // Planting an output sets the position to 0. Even equal bounds such as 4..4 must use a draw,
    // or later numbers would shift.
    EXPECT_EQ(t.mti, 1);  // exactly one draw
  }
}

TEST_F(MapRandomTest, BoundsInEitherOrderDrawTheSame) {
  csMersenneTwister a;
  csMersenneTwister b;
  a.Initialize(9);
  b.Initialize(9);
  for (int i = 0; i < 200; ++i) {
    const int32_t value = a.Next(5, 3);
    ASSERT_EQ(value, b.Next(3, 5));
    ASSERT_GE(value, 3);
    ASSERT_LE(value, 5);
  }
  EXPECT_EQ(a.Next(7), b.Next(0, 7));
}

TEST_F(MapRandomTest, SharedSourceAfterSeedOneGivesTheQuotedRange) {
  csRandom::Instance().Initialize(1);
  std::vector<int32_t> values;
  for (int i = 0; i < 5; ++i) values.push_back(csRandom::Instance().Next(0, 99));
  // These follow from the first outputs after seed 1: 1235064505 / 2^32 is about 0.2876, which
  // gives 28, and 4034894410 / 2^32 is about 0.939, which gives 93.
  EXPECT_EQ(values, (std::vector<int32_t>{28, 93, 50, 43, 49}));
  EXPECT_EQ(csRandom::Instance().DrawCount(), 5u);
  for (int i = 0; i < 500; ++i) {
    const int32_t value = csRandom::Instance().Next(3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
  }
}

TEST_F(MapRandomTest, SharedSourceSeedsTheEngineGeneratorWithTheSameValue) {
  for (const int32_t seed : {1, 7, -1, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    const engine::Random::State expected = engine::Random::state();
    // Moves the engine generator away from the expected state, so the comparison only holds if
    // Initialize really seeds it.
    engine::Random::InitState(12345);
    csRandom::Instance().Initialize(seed);
    EXPECT_EQ(engine::Random::state(), expected);
    EXPECT_EQ(csRandom::Instance().GetSeed(), seed);
    EXPECT_EQ(csRandom::Instance().mSeed, seed);
    EXPECT_EQ(csRandom::Instance().mersenneTwister.seed, static_cast<uint32_t>(seed));
  }
}

TEST_F(MapRandomTest, SameSeedSameNumbers) {
  std::vector<int32_t> first;
  csRandom::Instance().Initialize(42);
  // 2000 draws pass three block ends and stop inside the fourth block, so seeding again must also
  // discard a half-used block.
  for (int i = 0; i < 2000; ++i) first.push_back(csRandom::Instance().Next(0, 1000));
  csRandom::Instance().Initialize(42);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(csRandom::Instance().Next(0, 1000), first[i]) << i;
}

TEST_F(MapRandomTest, StaticsResetLeavesAnUnseededSharedSource) {
  csRandom& shared = csRandom::Instance();
  shared.Initialize(5);
  shared.Next(10);
  engine::Statics::ResetAll();
  // The reset works on the existing object, so references taken earlier stay valid.
  EXPECT_EQ(&csRandom::Instance(), &shared);
  EXPECT_EQ(shared.GetSeed(), 0);
  EXPECT_EQ(shared.DrawCount(), 0u);
  EXPECT_EQ(shared.mersenneTwister.mti, 625);
  // The first output of the seed 0 block, the same as for a twister that was never seeded.
  EXPECT_EQ(shared.mersenneTwister.genrand_int32(), 2357136044u);
}

}  // namespace

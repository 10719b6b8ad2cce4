#include "game/core/items/LootMath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/engine/math/Random.h"
#include "tests/support/RuntimeFixture.h"

namespace tables_test {
namespace {

using engine::Random;
using Loot::LootMath;
using ::testing::ElementsAre;

// Seeds whose first draw is exactly the bottom and exactly the top of a range.
constexpr uint32_t kSeedDrawsMin = 6671399;
constexpr uint32_t kSeedDrawsMax = 392312;

class LootMathTest : public testing_support::RuntimeFixture {
 protected:
  // Puts the calendar where the low 32 bits of the UTC ticks are `seed`.
  void SeedClock(uint32_t seed) {
    const int64_t elapsed = clock().UtcTicks() - start_;
    start_ = (base::VirtualClock::kDefaultStartTicks & ~int64_t{0xFFFFFFFF}) + seed - elapsed;
    clock().SetUtcStartTicks(start_);
    ASSERT_EQ(static_cast<uint32_t>(base::DateTime::UtcNow().Ticks()), seed);
  }

  // The first draw of a generator seeded with `seed`, in 0..1.
  static float FirstValue(uint32_t seed) {
    const Random::State saved = Random::state();
    Random::InitState(static_cast<int32_t>(seed));
    const float value = Random::value();
    Random::set_state(saved);
    return value;
  }

 private:
  int64_t start_ = base::VirtualClock::kDefaultStartTicks;
};

TEST_F(LootMathTest, SeedsOfTheseTestsDrawTheEnds) {
  EXPECT_EQ(FirstValue(kSeedDrawsMin), 0.0f);
  EXPECT_EQ(FirstValue(kSeedDrawsMax), 1.0f);
}

TEST_F(LootMathTest, ADrawOnABoundaryGoesToTheEarlierEntry) {
  struct Case {
    uint32_t seed;
    std::vector<float> rate;
    int32_t picked;
  };
  const Case cases[] = {
      // Draw 0: the empty first entry's total already reaches it.
      {kSeedDrawsMin, {0, 5}, 0},
      {kSeedDrawsMin, {1, 1}, 0},
      // Draw = sum = the first entry's total.
      {kSeedDrawsMax, {1, 0}, 0},
      {kSeedDrawsMax, {0, 1, 0}, 1},
      {kSeedDrawsMax, {1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.rate));
    SeedClock(c.seed);
    std::vector<float> rate = c.rate;
    EXPECT_EQ(LootMath::GetDropRate(rate), c.picked);
  }
}

TEST_F(LootMathTest, NoTotalReachingTheDrawGivesMinusOne) {
  // Weights below zero make the draw's range run from 0 down to the sum.
  SeedClock(kSeedDrawsMin);
  std::vector<float> rate{-1, -1};
  EXPECT_EQ(LootMath::GetDropRate(rate), -1);
}

TEST_F(LootMathTest, PicksInProportionToTheWeights) {
  int32_t counts[3] = {0, 0, 0};
  const int kPicks = 6000;
  for (int i = 0; i < kPicks; ++i) {
    SeedClock(1000000u + static_cast<uint32_t>(i) * 7919u);
    std::vector<float> rate{1, 2, 3};
    const int32_t picked = LootMath::GetDropRate(1000, rate);
    ASSERT_GE(picked, 0);
    ASSERT_LE(picked, 2);
    ++counts[picked];
  }
  EXPECT_NEAR(counts[0], kPicks / 6, 150);
  EXPECT_NEAR(counts[1], kPicks / 3, 150);
  EXPECT_NEAR(counts[2], kPicks / 2, 150);
  // An entry of weight 0 is picked only by a draw of exactly 0.
  for (int i = 0; i < 500; ++i) {
    SeedClock(5000000u + static_cast<uint32_t>(i) * 104729u);
    std::vector<float> rate{0, 5};
    ASSERT_EQ(LootMath::GetDropRate(1000, rate), 1);
  }
}

TEST_F(LootMathTest, TheClockAloneDecidesThePick) {
  std::vector<int32_t> first;
  std::vector<int32_t> second;
  for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
    SeedClock(seed);
    std::vector<float> rate{1, 1, 1, 1};
    Random::InitState(1);
    first.push_back(LootMath::GetDropRate(rate));
    rate = {1, 1, 1, 1};
    Random::InitState(2);
    Random::value();
    second.push_back(LootMath::GetDropRate(rate));
  }
  EXPECT_EQ(first, second);
  // Not one index for every clock.
  EXPECT_NE(std::count(first.begin(), first.end(), first.front()),
            static_cast<std::ptrdiff_t>(first.size()));
}

TEST_F(LootMathTest, TheSharedSequenceGoesOnAsBefore) {
  Random::InitState(77);
  const float a = Random::value();
  const float b = Random::value();
  const int32_t c = Random::Range(0, 1000);
  for (std::vector<float> rate :
       {std::vector<float>{}, std::vector<float>{4}, std::vector<float>{1, 2, 3}}) {
    SCOPED_TRACE(rate.size());
    Random::InitState(77);
    EXPECT_EQ(Random::value(), a);
    LootMath::GetDropRate(1000, rate);
    EXPECT_EQ(Random::value(), b);
    EXPECT_EQ(Random::Range(0, 1000), c);
  }
}

TEST_F(LootMathTest, WeightsAreScaledInTheCallersArray) {
  SeedClock(424242);
  std::vector<float> rate{1, 2, 0.5f};
  const int32_t once = LootMath::GetDropRate(1000, rate);
  EXPECT_THAT(rate, ElementsAre(1000, 2000, 500));
  // Scaled again, the odds stay the same, and so does the pick for the same clock.
  EXPECT_EQ(LootMath::GetDropRate(1000, rate), once);
  EXPECT_THAT(rate, ElementsAre(1000000, 2000000, 500000));

  std::vector<float> plain{2, 3};
  LootMath::GetDropRate(plain);
  EXPECT_THAT(plain, ElementsAre(2, 3));
}

TEST_F(LootMathTest, FewerThanTwoEntriesGiveZeroUntouched) {
  std::vector<float> none;
  EXPECT_EQ(LootMath::GetDropRate(1000, none), 0);
  std::vector<float> one{7};
  EXPECT_EQ(LootMath::GetDropRate(1000, one), 0);
  EXPECT_THAT(one, ElementsAre(7));
}

}  // namespace
}  // namespace tables_test

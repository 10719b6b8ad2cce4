/*
 * Checks the random helpers, the damping curves and the money arithmetic against known values.
 * Random draws start from a fixed seed, so a run repeats exactly. The money tests need no runtime
 * and do without the fixture, while the curve tests use it to read logged warnings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/math/Random.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/math/MathU.h"
#include "utility/math/Monetary.h"

namespace utility_test {
namespace {

using Brumel::DamperType;
using Brumel::MathU;
using Brumel::Monetary;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MathUTest : public testing_support::RuntimeFixture {};

TEST_F(MathUTest, RandomEndsComeUpHalfAsOften) {
  engine::Random::InitState(1234);
  std::array<int, 3> seen{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t value = MathU::Random(0, 2);
    // Fatal checks, because the value is used as an array index just below.
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 2);
    ++seen[static_cast<std::size_t>(value)];
  }
  // The shares match rounding a continuous draw between 0 and 2: 0 and 2 each get half a unit, 1
  // gets a whole one. An even spread would give 0.33 each, well outside the tolerance.
  EXPECT_NEAR(seen[0] / double(kDraws), 0.25, 0.02);
  EXPECT_NEAR(seen[1] / double(kDraws), 0.5, 0.02);
  EXPECT_NEAR(seen[2] / double(kDraws), 0.25, 0.02);
  EXPECT_EQ(MathU::Random(7, 7), 7);
}

TEST_F(MathUTest, GotRandomBounds) {
  engine::Random::InitState(5);
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(MathU::GotRandom(0, 4));
    EXPECT_TRUE(MathU::GotRandom(5, 4));
  }
}

// The lerp field is the expected LerpDamper result at p; Damper must give 1 minus it.
struct CurveCase {
  DamperType type;
  float p;
  float lerp;
};

TEST_F(MathUTest, CurvesAndDampers) {
  // EasyInOut follows 3p² - 2p³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. HalfOut stays at 0
  // for the first half and then follows 2p - 1, so 0.75 gives 0.5, and 1.5 is held at 1.
  const std::vector<CurveCase> cases = {
      {DamperType::Linear, 0.25f, 0.25f},
      {DamperType::EasyIn, 1.0f, 1.0f},
      {DamperType::EasyIn, 0.5f, 1.0f - std::cos(0.5f * 3.1415927f / 2.0f)},
      {DamperType::EasyOut, 0.5f, std::sin(0.5f * 3.1415927f / 2.0f)},
      {DamperType::EasyOut, 0.0f, 0.0f},
      {DamperType::EasyInOut, 0.5f, 0.5f},
      {DamperType::EasyInOut, 0.25f, 0.15625f},
      {DamperType::SmootherInOut, 0.5f, 0.5f},
      {DamperType::SmootherInOut, 1.0f, 1.0f},
      {DamperType::HalfOut, 0.25f, 0.0f},
      {DamperType::HalfOut, 0.75f, 0.5f},
      {DamperType::HalfOut, 1.5f, 1.0f},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_FLOAT_EQ(MathU::LerpDamper(c.type, c.p), c.lerp);
    EXPECT_FLOAT_EQ(MathU::Damper(c.type, c.p), 1.0f - c.lerp);
  }
  EXPECT_FLOAT_EQ(MathU::Damper(DamperType::Linear, 0.25f), 0.75f);
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(MathUTest, UnknownDamperTypeWarnsAndFallsBackToLinear) {
  const auto unknown = static_cast<DamperType>(42);
  EXPECT_FLOAT_EQ(MathU::LerpDamper(unknown, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(MathU::Damper(unknown, 0.3f), 0.7f);
  // One warning per call, each under its own name, so Damper does not reach its fallback through
  // LerpDamper's warning.
  EXPECT_THAT(Warnings(), ElementsAre("LerpDamper: unhandled case", "Damper: unhandled case"));
}

TEST_F(MathUTest, MultiplyFactorClamps) {
  EXPECT_FLOAT_EQ(MathU::CalcMultiplyFactor(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(MathU::CalcMultiplyFactor(-1.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathU::CalcMultiplyFactor(2.0f), 0.0f);
}

TEST(MonetaryTest, SufficientAmountAndChange) {
  EXPECT_TRUE(Monetary::SuficientAmount(10, 10));
  EXPECT_FALSE(Monetary::SuficientAmount(10, 9));
  EXPECT_TRUE(Monetary::SuficientAmount(1.5f, 1.5f));
  EXPECT_FALSE(Monetary::SuficientAmount(1.5f, 1.25f));
  // The first argument is the price and the second the sum paid, so a shortfall comes out
  // negative.
  EXPECT_EQ(Monetary::CalcChange(10, 7), -3);
  EXPECT_FLOAT_EQ(Monetary::CalcChange(1.5f, 2.0f), 0.5f);
  // The true result, 2147483648, is one more than int32_t can hold. Plain signed overflow is
  // undefined in C++, so the wrap has to be made deliberately.
  EXPECT_EQ(Monetary::CalcChange(INT32_MIN, 0), INT32_MIN);  // wraps
}

TEST(MonetaryTest, SufficientAmountCallbackIsNullSafe) {
  std::vector<bool> results;
  Monetary::SuficientAmount(10, 12, [&](bool ok) { results.push_back(ok); });
  Monetary::SuficientAmount(2.0f, 1.0f, [&](bool ok) { results.push_back(ok); });
  // Calling an empty std::function throws std::bad_function_call, so it has to be tested before
  // use.
  Monetary::SuficientAmount(10, 12, std::function<void(bool)>());
  EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace
}  // namespace utility_test

/*
 * Pins the scalar maths helpers to values worked out by hand, covering rounding, clamping,
 * interpolation, angles and comparison. Tables of cases run in loops that attach the current row
 * to a failure, so a new edge case needs only a new row. A tolerance appears where the arithmetic
 * may round; the other checks demand the exact value.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

struct RoundCase {
  float in;
  int32_t rounded;
  int32_t floor;
  int32_t ceil;
};

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
  // A tie goes to the even side, so 0.5 gives 0 while 1.5 and 2.5 both give 2. The 0.49999997 and
  // 8388609 rows rule out adding 0.5 and flooring: in float those sums round up to 1 and 8388610.
  const RoundCase cases[] = {
      {0.5f, 0, 0, 1},
      {1.5f, 2, 1, 2},
      {2.5f, 2, 2, 3},
      {3.5f, 4, 3, 4},
      {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1},
      {-2.5f, -2, -3, -2},
      {2.4f, 2, 2, 3},
      {2.6f, 3, 2, 3},
      {-2.6f, -3, -3, -2},
      {0.49999997f, 0, 0, 1},
      {-0.49999997f, 0, -1, 0},
      {8388609.0f, 8388609, 8388609, 8388609},  // above 2^23 every float is whole
      {0.0f, 0, 0, 0},
      {-0.0f, 0, 0, 0},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded);
    // Negative zero compares equal to zero, so the sign of a zero result is not checked here.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.rounded));
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
  }
}

TEST(MathfRounding, ConversionsOutsideTheIntRangeSaturate) {
  // Casting a float that does not fit the integer type is undefined in C++, so the helpers must
  // limit the value before they convert it.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), kIntMax);
  EXPECT_EQ(Mathf::RoundToInt(-1e10f), kIntMin);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), kIntMax);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), kIntMin);
  EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
  // This is exactly -2^31, which an int32 can hold, so the limit itself must pass through
  // unchanged.
  EXPECT_EQ(Mathf::RoundToInt(-2147483648.0f), kIntMin);
  EXPECT_EQ(Mathf::RoundToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
}

struct ClampCase {
  float value, min, max, expected;
};

TEST(MathfClamp, BelowMinGivesMinElseAboveMaxGivesMax) {
  // The test against min comes first. With min 10 and max 0, the value 5 is below min and gives
  // 10, while 15 passes that test, is above max and gives 0.
  const ClampCase cases[] = {
      {5, 0, 10, 5},
      {-1, 0, 10, 0},
      {11, 0, 10, 10},
      {0, 0, 10, 0},
      {10, 0, 10, 10},
      // Reversed bounds: below the (larger) min gives min, anything else gives max.
      {5, 10, 0, 10},
      {-1, 10, 0, 10},
      {15, 10, 0, 0},
      {10, 10, 0, 0},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected);
    // The same rows go through the integer overload; the values are whole, so the casts lose
    // nothing.
    EXPECT_EQ(Mathf::Clamp(static_cast<int32_t>(c.value), static_cast<int32_t>(c.min),
                           static_cast<int32_t>(c.max)),
              static_cast<int32_t>(c.expected));
  }
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfInterpolation, LerpClampsAndInverseLerpInverts) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // The ends may run downwards: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
  // Equal ends would mean dividing by zero, so the result is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
  // The curve is t * t * (3 - 2t), which for 0.25 gives 0.0625 * 2.5 = 0.15625.
  EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-7f);
}

TEST(MathfInterpolation, MoveTowardsStopsAtTheTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  // A full step would reach 12, so the target is returned instead.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, -3), -3.0f);  // a negative step moves away
}

struct AngleCase {
  float a, b, delta;
};

TEST(MathfAngles, DeltaAngleTakesTheShortWayRound) {
  // The result lies above -180 and up to 180, so a half turn is +180 even towards -180. From 350
  // to 10 the difference of -340 gains 360 and becomes 20.
  const AngleCase cases[] = {
      {0, 90, 90},   {90, 0, -90},   {350, 10, 20}, {10, 350, -20},
      {0, 180, 180}, {0, -180, 180}, {0, 540, 180}, {720, 30, 30},
      {-30, 30, 60}, {0, 0, 0},      {0, 270, -90}, {45, 45 + 360 * 3, 0},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f);
  }
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleCrossZero) {
  // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
  // The short way to 270 is -90, so the end comes back as -90: the same direction, but a different
  // number.
  EXPECT_NEAR(Mathf::LerpAngle(0, 270, 1.0f), -90.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // Only 20 degrees remain, less than the step, so the target comes back as it was given and not
  // as 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(MathfAngles, RepeatAndPingPong) {
  EXPECT_NEAR(Mathf::Repeat(370, 360), 10.0f, 1e-4f);
  // Repeat stays within 0 and the length even for negative input, where std::fmod would give -10.
  // The length itself wraps to 0.
  EXPECT_NEAR(Mathf::Repeat(-10, 360), 350.0f, 1e-4f);
  EXPECT_EQ(Mathf::Repeat(360, 360), 0.0f);
  // The value climbs to 2 and falls back again: 3 is one past the top, giving 1, and 5 is one into
  // the next climb, also 1.
  EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
  EXPECT_EQ(Mathf::PingPong(5, 2), 1.0f);
  EXPECT_EQ(Mathf::PingPong(1.5f, 2), 1.5f);
}

TEST(MathfMisc, ApproximatelySignsAndAbs) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the size of the values: half a unit passes at a million, while
  // 0.00001 fails at 1.
  EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Abs(kIntMin), kIntMin);  // wraps rather than overflowing
  EXPECT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({3, 7, -1}), -1);
  // An empty list has no first element to start from, so it gives 0.
  EXPECT_EQ(Mathf::Max(std::initializer_list<int32_t>{}), 0);
}

}  // namespace
}  // namespace engine

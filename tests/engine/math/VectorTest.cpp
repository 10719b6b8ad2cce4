/*
 * Checks the vector types against results worked out by hand: axes, lengths, angles, motion,
 * projection and conversions. Vector comparison with == is itself approximate, so EXPECT_EQ on
 * whole Vector2 or Vector3 values forgives tiny differences, while EXPECT_EQ on a single component
 * is exact. ExpectNear serves results that pass through square roots or trigonometry. Much of the
 * rest covers inputs with no direction or no unique answer, such as zero vectors and opposite
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {
namespace {

// Compares by component with a tolerance the caller can set, and prints both vectors in full when
// one component is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(Vector3Basics, CrossFollowsTheLeftHandedAxes) {
  // x right, y up, z forward: right x up = forward, up x forward = right.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
  // By component: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
  EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
  EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
}

TEST(Vector3Basics, LengthAndNormalisation) {
  const Vector3 v{3, 4, 12};
  EXPECT_EQ(v.magnitude(), 13.0f);
  EXPECT_EQ(v.sqrMagnitude(), 169.0f);
  ExpectNear(v.normalized(), {3.0f / 13, 4.0f / 13, 12.0f / 13});
  EXPECT_NEAR(v.normalized().magnitude(), 1.0f, 1e-6f);
  // Too short to have a direction.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  // The comparison above would also accept the input returned unchanged, since 1e-6 is within the
  // tolerance of ==. Reading x as a float shows that it is really 0.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().x, 0.0f);
  Vector3 w{0, -2, 0};
  w.Normalize();
  EXPECT_EQ(w, Vector3::down());
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

// A difference of 0.000005 still counts as equal and 0.00002 does not, so the limit lies between
// them. Such an equality is not transitive, which makes it unfit for keys or for detecting tiny
// changes.
TEST(Vector3Basics, EqualityIsApproximate) {
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.0001f, 2, 3));
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000005f, 2));
  EXPECT_FALSE(Vector2(1, 2) == Vector2(1.00002f, 2));
}

TEST(Vector3Basics, IndexingAndConversions) {
  Vector3 v{1, 2, 3};
  v[2] = 7;
  EXPECT_EQ(v.z, 7.0f);
  EXPECT_EQ(v[0], 1.0f);
  // Indices are checked at both ends, above here and below zero on the next line.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  const Vector2 flat = v;  // z dropped
  EXPECT_EQ(flat.x, 1.0f);
  EXPECT_EQ(flat.y, 2.0f);
  const Vector3 lifted = Vector2{5, 6};
  EXPECT_EQ(lifted.z, 0.0f);
  // w becomes 0, not 1, so under a 4x4 matrix the result acts as a direction and ignores
  // translation.
  const Vector4 four = v;
  EXPECT_EQ(four.w, 0.0f);
  // w is dropped without dividing by it, otherwise x would be 0.25.
  const Vector3 back = Vector4{1, 2, 3, 4};
  EXPECT_EQ(back, Vector3(1, 2, 3));
  EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
}

TEST(Vector3Basics, ArithmeticAndComponentWise) {
  EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1), Vector3(2, 3, 4));
  EXPECT_EQ(Vector3(1, 2, 3) - Vector3(1, 1, 1), Vector3(0, 1, 2));
  EXPECT_EQ(-Vector3(1, 2, 3), Vector3(-1, -2, -3));
  EXPECT_EQ(Vector3(1, 2, 3) * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3(2, 4, 6) / 2.0f, Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
  // Picked per component, so the result can mix both inputs and equal neither.
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), Vector3(2, 5, 4));
  Vector3 v{1, 1, 1};
  v += {1, 2, 3};
  v *= 2.0f;
  EXPECT_EQ(v, Vector3(4, 6, 8));
}

struct AngleCase {
  Vector3 from, to, axis;
  float angle;  // signed about axis
};

// Lengths play no part, as the pair of lengths 2 and 5 shows, and a zero vector gives 0 rather
// than NaN.
TEST(Vector3Angles, UnsignedAndSigned) {
  const AngleCase cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
      {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180},
      {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45},
      {{2, 0, 0}, {0, 0, -5}, Vector3::up(), 90},  // right, a positive quarter about up, is back
      {Vector3::up(), Vector3::forward(), Vector3::right(), 90},
      {Vector3::forward(), Vector3::forward(), Vector3::up(), 0},
      {Vector3::zero(), Vector3::forward(), Vector3::up(), 0},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(c.angle), 1e-3f);
    // At 0 and 180 degrees the cross product vanishes, so nothing decides the sign; those rows
    // check the unsigned angle alone.
    if (c.angle != 180 && c.angle != 0) {
      EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.angle, 1e-3f);
    }
  }
  EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  // In 2D a positive angle runs counter-clockwise, from right to up.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector3Motion, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  // The distance is 5, so a step of 2.5 covers half of each component.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), Vector3(1.5f, 2, 0));
  const Vector3 target{1, 2, 3};
  const Vector3 reached = Vector3::MoveTowards({1, 2, 2.5f}, target, 1);
  EXPECT_EQ(reached.z, 3.0f);  // exactly the target, not a step past it
  // The distance is 0 here; dividing by it to get a direction would give NaN.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 4), Vector2(0, 1));
}

TEST(Vector3Motion, LerpClampsUnlessUnclamped) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), Vector3(5, 10, 15));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2), Vector3(10, 20, 30));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2), Vector3(20, 40, 60));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, -1), Vector2(0, 0));
}

TEST(Vector3Motion, SlerpTurnsTheDirectionAndBlendsTheLength) {
  const float h = std::sqrt(0.5f);
  // The direction turns half of 90 degrees while the length goes from 1 to 3, so the result has
  // length 2 at 45 degrees.
  ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 0.5f), Vector3(h, 0, h) * 2);
  ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right(), 1.5f), Vector3::right());
  // Twice the quarter turn from forward to right ends at back. The clamped call above stops at
  // right.
  ExpectNear(Vector3::SlerpUnclamped(Vector3::forward(), Vector3::right(), 2), Vector3::back());
  // With no angle between the ends, the usual division by its sine would fail; the length must
  // still blend from 1 to 3.
  ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::forward() * 3, 0.5f), {0, 0, 2});
  // Opposite ends: half way is some unit vector at right angles to both.
  const Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
  EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(mid, Vector3::forward()), 0.0f, 1e-5f);
  // With a zero end there is no direction to turn: plain Lerp.
  ExpectNear(Vector3::Slerp(Vector3::zero(), {0, 4, 0}, 0.25f), {0, 1, 0});
}

TEST(Vector3Projection, ProjectReflectAndClamp) {
  // The target need not be a unit vector: dot 8 over squared length 4 gives 2, times (0, 2, 0). A
  // zero target would divide 0 by 0, so it must give zero.
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
  // Length 5 is cut to 2.5 by halving each component; below, a limit above the length leaves the
  // vector alone instead of stretching it.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 2.5f), Vector3(0, 1.5f, 2));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10), Vector3(0, 3, 4));
  EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1), Vector2(0.6f, 0.8f));
  // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
  EXPECT_EQ(Vector2::Perpendicular({1, 2}), Vector2(-2, 1));
}

// w counts like the other components: 1 + 4 + 4 + 16 = 25 gives length 5.
TEST(Vector4Basics, LengthDotAndLerp) {
  EXPECT_EQ(Vector4(1, 2, 2, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
  EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), Vector4(1, 2, 3, 4));
  EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
  EXPECT_EQ(Vector4(0, 0, 0, 1e-7f).normalized(), Vector4::zero());
}

}  // namespace
}  // namespace engine

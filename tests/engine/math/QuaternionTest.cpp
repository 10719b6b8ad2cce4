/*
 * Tests rotations against turns worked out by hand, against algebraic rules such as composition
 * and inverse, and against a seeded run of random rotations. Vectors are compared by component,
 * while rotations are usually compared by the angle between them, because a quaternion and its
 * negation turn vectors alike. The tests fix the conventions that callers depend on: Euler angles
 * turn about z, then x, then y, and a product applies its right-hand factor first. Degenerate
 * input such as a zero axis or parallel directions has defined results, which are checked as well.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
namespace {

// Despite its name this is about 0.7071, the sine and cosine of 45 degrees; the constant below is
// the cosine of 30 degrees, about 0.8660.
const float kHalf = std::sqrt(0.5f);
const float kRoot3Half = std::sqrt(3.0f) / 2.0f;

// A miss prints both whole vectors, since a single wrong component does not show where the turn
// ended up.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// The same rotation: q and -q both count.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected,
                        float degrees = 1e-3f) {
  EXPECT_LE(Quaternion::Angle(actual, expected), degrees) << actual << " vs " << expected;
}

struct TurnCase {
  Vector3 euler;
  Vector3 in;
  Vector3 out;
};

TEST(QuaternionEuler, TurnsVectorsAsWorkedOutByHand) {
  const TurnCase cases[] = {
      // A positive turn is clockwise seen from the axis' tip.
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{0, 45, 0}, Vector3::forward(), {kHalf, 0, kHalf}},
      {{30, 0, 0}, Vector3::forward(), {0, -0.5f, kRoot3Half}},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{0, 270, 0}, Vector3::forward(), Vector3::left()},
      {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
      // z first, then x, then y: each of these would end elsewhere in another order.
      {{90, 90, 0}, Vector3::right(), Vector3::back()},     // x then y; y then x gives up
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // y then x gives right
      {{0, 90, 90}, Vector3::right(), Vector3::up()},       // z then y; y then z gives back
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z then x; x then z gives up
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.in);
    // Take {0, 90, 90} on right: the z turn brings it to up, and the y turn leaves up alone, so
    // the result is up.
    ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
  }
}

TEST(QuaternionEuler, IsTheProductOfTheThreeTurnsZThenXThenY) {
  const Vector3 angles[] = {{10, 20, 30}, {-45, 120, 75}, {300, 10, 200}, {90, 45, 10}};
  for (const Vector3& a : angles) {
    SCOPED_TRACE(::testing::Message() << a);
    // The rightmost factor acts on a vector first, so this product turns about z, then x, then y.
    const Quaternion composed =
        Quaternion::Euler(0, a.y, 0) * Quaternion::Euler(a.x, 0, 0) * Quaternion::Euler(0, 0, a.z);
    const Quaternion direct = Quaternion::Euler(a);
    // Components are compared directly here, so the sign must match too; an angle comparison would
    // also accept the negated quaternion.
    EXPECT_NEAR(direct.x, composed.x, 1e-6f);
    EXPECT_NEAR(direct.y, composed.y, 1e-6f);
    EXPECT_NEAR(direct.z, composed.z, 1e-6f);
    EXPECT_NEAR(direct.w, composed.w, 1e-6f);
  }
}

TEST(QuaternionEuler, QuarterAndHalfTurnsAreExact) {
  const Quaternion half = Quaternion::Euler(0, 180, 0);
  EXPECT_EQ(half.x, 0.0f);
  EXPECT_EQ(half.y, 1.0f);
  EXPECT_EQ(half.z, 0.0f);
  // w is the cosine of half the turn, here of 90 degrees. Taking that cosine of a float pi/2 gives
  // about -4e-8 and not 0, so exact quarter turns need more care than a plain conversion to
  // radians.
  EXPECT_EQ(half.w, 0.0f);
  const Vector3 turned = half * Vector3{1, 2, 3};
  EXPECT_EQ(turned.x, -1.0f);
  EXPECT_EQ(turned.y, 2.0f);
  EXPECT_EQ(turned.z, -3.0f);
  const Quaternion full = Quaternion::Euler(0, 360, 0);
  EXPECT_EQ(full.y, 0.0f);
  EXPECT_EQ(full.w, -1.0f);  // the same rotation as identity, with the other sign
  // Half of the turn is 45 degrees, where sine and cosine are equal; they must come out as the
  // very same float.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0).y, Quaternion::Euler(0, 90, 0).w);
}

// The angles given to Euler and the angles read back, which need not be the same triple, only the
// same rotation.
struct EulerCase {
  Vector3 in;
  Vector3 out;
};

TEST(QuaternionEuler, EulerAnglesComeBackInZeroTo360) {
  // A pitch of 120 becomes 180 - 120 = 60 with yaw and roll each turned by 180. At a pitch of 90,
  // yaw and roll turn about the same line, so only their combination survives: {90, 30, 20} comes
  // back with yaw 30 - 20 = 10 and roll 0, and -90 gives 30 + 20 = 50.
  const EulerCase cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 90, 0}, {0, 90, 0}},
      {{0, 270, 0}, {0, 270, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{80, 200, 350}, {80, 200, 350}},
      {{45, 45, 45}, {45, 45, 45}},
      {{300, 10, 100}, {300, 10, 100}},
      {{89.5f, 30, 20}, {89.5f, 30, 20}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 359.9f, 0}, {0, 359.9f, 0}},
      // Pitch beyond 90 comes back as the equivalent angles with pitch in range.
      {{120, 0, 0}, {60, 180, 180}},
      {{180, 0, 0}, {0, 180, 180}},
      // At a pitch of +-90 the roll goes into the yaw: y - z at +90, y + z at -90.
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{-90, 180, 0}, {270, 180, 0}},
      {{-90, 270, 0}, {270, 270, 0}},
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.in);
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    // The tolerance is wider than the default because reading a pitch near 90 back, such as 89.5,
    // magnifies rounding.
    ExpectNear(e, c.out, 2e-3f);
  }
}

TEST(QuaternionEuler, EulerAnglesRebuildAnyRotation) {
  // A fixed seed gives the same rotations on every run, so a failure can be repeated.
  Random::InitState(77);
  for (int i = 0; i < 2000; ++i) {
    const Quaternion q = Random::rotation();
    const Vector3 e = q.eulerAngles();
    SCOPED_TRACE(::testing::Message() << q << " -> " << e);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(e[k], 0.0f);
      // 360 itself is excluded, so that a direction does not have two readings, 0 and 360.
      EXPECT_LT(e[k], 360.0f);
    }
    // Pitch stays within 90 degrees of level, which reads as 0 to 90 or 270 to 360; yaw and roll
    // cover the rest.
    EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f);
    // Rebuilding may give the negated quaternion, so the rotations are compared and not their
    // components.
    ExpectSameRotation(Quaternion::Euler(e), q, 0.01f);
  }
}

TEST(QuaternionEuler, NearlyWholeAnglesDoNotComeBackAs360) {
  // A float just below 0 would round to 360 when lifted into range.
  const Vector3 e = Quaternion::Euler(0, -1e-6f, 0).eulerAngles();
  EXPECT_LT(e.y, 360.0f);
  // Near 360 neighbouring floats are about 3e-5 apart, so -1e-6 + 360 rounds to 360. Either 0 or a
  // value just below 360 is accepted, as both name the same direction.
  EXPECT_TRUE(e.y < 1e-3f || e.y > 359.99f);
}

TEST(QuaternionAxes, AngleAxisMatchesEulerAndHandValues) {
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
  // The axis need not have unit length; 5 along y must give the same turn as 1.
  ExpectSameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::AngleAxis(-30, Vector3::right()), Quaternion::Euler(-30, 0, 0));
  ExpectSameRotation(Quaternion::AngleAxis(45, Vector3::forward()), Quaternion::Euler(0, 0, 45));
  // A third of a turn about the diagonal cycles the axes: x to y to z.
  const Quaternion third = Quaternion::AngleAxis(120, {1, 1, 1});
  ExpectNear(third * Vector3::right(), Vector3::up());
  ExpectNear(third * Vector3::up(), Vector3::forward());
  // A zero axis has no direction to turn about, so the result is no turn at all.
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());

  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(70, {0, 0, -2}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-4f);
  // The axis comes back at unit length and keeps its side: 70 degrees about back, not -70 about
  // forward.
  ExpectNear(axis, Vector3::back());
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // No turn has no axis of its own, so a fixed one is reported instead of a zero vector.
  EXPECT_EQ(axis, Vector3::right());
}

// Neither vector has to be of unit length, and the two need not be at right angles.
struct LookCase {
  Vector3 forward;
  Vector3 up;
};

TEST(QuaternionLook, LookRotationPointsForwardAndKeepsUpClose) {
  const LookCase cases[] = {
      {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()},
      {Vector3::back(), Vector3::up()},    {{1, 1, 0}, Vector3::up()},
      {{-3, -2, 5}, Vector3::up()},        {{0, -1, 0.01f}, Vector3::up()},
      {Vector3::forward(), {1, 1, 0}},     {{2, 0, 2}, Vector3::right()},
      {{0, 0, -1}, Vector3::down()},       {{0.3f, 0.2f, -0.9f}, {0.1f, 3, 0.2f}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "look " << c.forward << " up " << c.up);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
    ExpectNear(q * Vector3::forward(), c.forward.normalized());
    // Its right is at right angles to the given up, and its up leans towards it.
    const Vector3 right = q * Vector3::right();
    // The cross product of up and forward gives right in this axis system: (0, 1, 0) x (0, 0, 1) =
    // (1, 0, 0). It fixes the roll about the forward direction.
    ExpectNear(right, Vector3::Cross(c.up, c.forward).normalized());
    // The given up is only a hint: unless it is at right angles to forward, the resulting up can
    // only lean towards it.
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), c.up), 0.0f);
  }
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0));
  // The direction points 45 degrees downwards, and a positive pitch is what lowers forward.
  ExpectSameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0));
}

TEST(QuaternionLook, DegenerateLookRotations) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward along up: forward still ends on the direction asked for.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
  // With forward parallel to up their cross product is zero and gives no right direction. The roll
  // is then a free choice, so only forward is checked.
  ExpectNear(Quaternion::LookRotation({0, -4, 0}) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::LookRotation(Vector3::right(), Vector3::zero()) * Vector3::forward(),
             Vector3::right());
}

TEST(QuaternionLook, FromToRotationTakesTheShortestArc) {
  // For opposite pairs such as up and down the cross product is zero, so an axis at right angles
  // has to be chosen. The checks below do not depend on which one it is.
  const Vector3 pairs[][2] = {
      {Vector3::forward(), Vector3::right()},
      {Vector3::up(), {1, 1, 1}},
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vector3::up(), Vector3::down()},
      {Vector3::right(), Vector3::left()},
      {{1, 1, 0}, {-2, -2, 0}},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(::testing::Message() << p[0] << " -> " << p[1]);
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    // A rotation keeps length and the pairs differ in length, so both sides are brought to unit
    // length first.
    ExpectNear(q * p[0].normalized(), p[1].normalized());
    // Landing on the target is not enough, since an extra twist about it would land there too.
    // Only the shortest arc turns by exactly the angle between the vectors.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p[0], p[1]), 1e-3f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionInterpolation, SlerpGoesTheShortWayAtAnEvenRate) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
  ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);  // t clamped
  // Without the clamp, t = 2 carries on past the end at the same rate, to twice 90 degrees.
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));
  // 270 degrees one way is 90 the other: half way is -45.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f),
                     Quaternion::Euler(0, -45, 0));
  // Tiny turns are interpolated too, not snapped to an end.
  const Quaternion tiny = Quaternion::Euler(0, 0.02f, 0);
  // The dot product of quaternions this close rounds to 1 in float, and its arccosine would read
  // as no turn at all. The angle therefore has to be found more precisely than that.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, tiny, 0.5f)), 0.01f, 1e-4f);
  const Quaternion c = Quaternion::Euler(10, 20, 30);
  const Quaternion d = Quaternion::Euler(-40, 100, 5);
  const float whole = Quaternion::Angle(c, d);
  const Quaternion part = Quaternion::Slerp(c, d, 0.3f);
  // The two parts, 0.3 and 0.7, add up to the whole angle, which they can do only if the result
  // lies on the arc between c and d. One check alone would also accept a turn in another
  // direction.
  EXPECT_NEAR(Quaternion::Angle(c, part), 0.3f * whole, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(part, d), 0.7f * whole, 1e-3f);
}

TEST(QuaternionInterpolation, LerpIsNormalisedAndShortWay) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
  // A plain average of these two has a length of only about 0.924, so it must be scaled back to 1
  // to remain a rotation.
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
  ExpectSameRotation(mid, Quaternion::Euler(0, 45, 0));
  // The same turn as b with its signs reversed. Blending without first flipping one side would end
  // at -135 degrees instead of 45.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, 3), b);
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostTheLimit) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 200), b);
  // A negative limit turns away from the target, as a negative step does in Mathf::MoveTowards.
  ExpectSameRotation(Quaternion::RotateTowards(a, b, -30), Quaternion::Euler(0, -30, 0));
  // No angle lies between the two, so a step worked out as limit over angle would divide by zero;
  // the target must come back as it is.
  EXPECT_EQ(Quaternion::RotateTowards(b, b, 5), b);
}

// The Mathf tests use this name in the same namespace for another struct; the unnamed namespace in
// each keeps the two apart.
struct AngleCase {
  Quaternion a, b;
  float angle;
};

TEST(QuaternionAngle, AngleBetweenRotations) {
  // Results stay between 0 and 180, so a turn of 270 counts as 90. The 0.01 degree row checks that
  // small angles are not lost to rounding near a dot product of 1.
  const AngleCase cases[] = {
      {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90},
      {Quaternion::identity(), Quaternion::Euler(0, 270, 0), 90},
      {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
      {Quaternion::Euler(0, 180, 0), Quaternion::identity(), 180},
      {Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0), 0},
      {Quaternion::identity(), Quaternion{0, 0, 0, -1}, 0},  // the same rotation
      {Quaternion::identity(), Quaternion::Euler(0, 0.01f, 0), 0.01f},
      {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 50, 0), 40},
      {Quaternion::identity(), Quaternion::AngleAxis(60, {1, 2, 3}), 60},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " to " << c.b);
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-4f);
  }
  const Quaternion q = Quaternion::Euler(12, 34, 56);
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(QuaternionAlgebra, CompositionInverseAndEquality) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 5, 70);
  const Vector3 v{1, -2, 3};
  // Turning by the product equals turning by b first and then by a.
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear(Quaternion::Inverse(a) * (a * v), v);
  ExpectSameRotation(a * Quaternion::Inverse(a), Quaternion::identity());
  EXPECT_TRUE(a * Quaternion::identity() == a);
  EXPECT_FALSE(a == b);
  // Equality compares within rounding; -q is the same turn but does not compare equal.
  const Quaternion nudged{a.x + 1e-7f, a.y, a.z, a.w};
  EXPECT_TRUE(a == nudged);
  EXPECT_FALSE(a == (Quaternion{-a.x, -a.y, -a.z, -a.w}));
  // A zero quaternion has no length to divide by, so identity is returned instead of NaN
  // components.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
  const Quaternion n = Quaternion{0, 2, 0, 0}.normalized();
  EXPECT_EQ(n.y, 1.0f);
  Quaternion made;
  // Default construction gives identity and not four zeros, so a fresh value can be used as a
  // rotation at once.
  EXPECT_EQ(made, Quaternion::identity());
  Quaternion set;
  set.set_eulerAngles({0, 90, 0});
  ExpectSameRotation(set, Quaternion::Euler(0, 90, 0));
}

}  // namespace
}  // namespace engine

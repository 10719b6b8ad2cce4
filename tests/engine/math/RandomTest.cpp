/*
 * Pins the output of the engine's random number generator: exact sequences for fixed seeds, the
 * ends of its ranges, and how evenly draws are spread. The generator is one static state shared by
 * the whole process, so every test first seeds it or sets its state, and the order of the calls
 * after that decides the results. DrawMixed continues from whatever state is current, and
 * ExpectIdentical compares two such runs value by value. Statistical checks use fixed seeds, so
 * they give the same counts on every run.
 */
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/engine/core/Statics.h"

namespace engine {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// States whose next output is all ones or all zeros (xorshift128 with s0 = 0 outputs
// s3 ^ (s3 >> 19)), to pin the ends of every range.
constexpr Random::State kNextIsAllOnes{0, 1, 1, 0xFFFFE000u};
// 0xFFFFE000 >> 19 is 0x1FFF, and the xor of the two is 0xFFFFFFFF; here s3 = 0 gives 0. The ones
// in the middle keep this state from being all zero, which set_state would replace.
constexpr Random::State kNextIsZero{0, 1, 1, 0};

// Values worked out separately from the documented algorithm (docs/random.md), so a
// change to the generator, its seeding or a derivation shows up here: level seeds
// must keep giving the same levels.
TEST(RandomSequence, KnownValuesForKnownSeeds) {
  Random::InitState(12345);
  EXPECT_EQ(Random::state(), (Random::State{1200724404u, 818072533u, 996137225u, 2397394836u}));
  std::vector<int32_t> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int32_t>{27, 38, 65, 0, 83, 95, 51, 73}));

  // Same seed again, now read as floats. They line up with the ints above: 0.271 beside 27, 0.0094
  // beside 0.
  Random::InitState(12345);
  EXPECT_EQ(Random::value(), 0.27127280831336975f);
  EXPECT_EQ(Random::value(), 0.38978320360183716f);
  EXPECT_EQ(Random::value(), 0.6508006453514099f);
  EXPECT_EQ(Random::value(), 0.009390116669237614f);

  Random::InitState(-7);
  ints.clear();
  for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(-1000, 1000));
  EXPECT_EQ(ints, (std::vector<int32_t>{-498, 817, -759, -742, -597, 860}));
}

struct Draws {
  std::vector<int32_t> ints;
  std::vector<float> floats;
  std::vector<Vector3> points;
  std::vector<Quaternion> turns;
};

// Continues from the current state, so callers seed or restore first. One round adds one int, two
// floats, three points and one turn; the circle point becomes a Vector3 on the way in.
Draws DrawMixed(int count) {
  Draws d;
  for (int i = 0; i < count; ++i) {
    d.ints.push_back(Random::Range(-50, 50));
    d.floats.push_back(Random::Range(-2.0f, 3.0f));
    d.floats.push_back(Random::value());
    d.points.push_back(Random::insideUnitSphere());
    d.points.push_back(Random::onUnitSphere());
    d.points.push_back(Random::insideUnitCircle());
    d.turns.push_back(Random::rotation());
  }
  return d;
}

// Components are compared as floats because Vector3's own == accepts small differences. The size
// assertions keep the index inside both vectors; a failed one leaves this helper, not the calling
// test.
void ExpectIdentical(const Draws& a, const Draws& b) {
  EXPECT_EQ(a.ints, b.ints);
  EXPECT_EQ(a.floats, b.floats);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (size_t i = 0; i < a.points.size(); ++i) {
    EXPECT_EQ(a.points[i].x, b.points[i].x);
    EXPECT_EQ(a.points[i].y, b.points[i].y);
    EXPECT_EQ(a.points[i].z, b.points[i].z);
  }
  ASSERT_EQ(a.turns.size(), b.turns.size());
  for (size_t i = 0; i < a.turns.size(); ++i) {
    EXPECT_EQ(a.turns[i].x, b.turns[i].x);
    EXPECT_EQ(a.turns[i].w, b.turns[i].w);
  }
}

TEST(RandomSequence, SameSeedSameDrawsAndStateRestoresTheSequence) {
  Random::InitState(404);
  const Draws first = DrawMixed(50);
  Random::InitState(404);
  const Draws again = DrawMixed(50);
  ExpectIdentical(first, again);

  Random::InitState(404);
  DrawMixed(10);
  const Random::State saved = Random::state();
  const Draws afterSave = DrawMixed(20);
  // Shows that the draws moved the state, so the restore below has something to undo.
  EXPECT_NE(Random::state(), saved);
  Random::set_state(saved);
  EXPECT_EQ(Random::state(), saved);
  ExpectIdentical(DrawMixed(20), afterSave);

  Random::InitState(405);
  EXPECT_NE(DrawMixed(50).ints, first.ints);
}

TEST(RandomSequence, NeighbouringSeedsStartApart) {
  std::set<int32_t> firsts;
  for (int32_t seed = 1; seed <= 50; ++seed) {
    Random::InitState(seed);
    firsts.insert(Random::Range(0, 1000000));
  }
  // The set merges equal values, so 50 entries mean that no two seeds began with the same number.
  EXPECT_EQ(firsts.size(), 50u);
}

TEST(RandomSequence, StaticsResetRestoresTheStartSeed) {
  Random::InitState(Random::kStartSeed);
  const Random::State start = Random::state();
  // Moves away from the start state, otherwise the final comparison would hold even if ResetAll
  // did nothing.
  Random::InitState(99);
  Random::value();
  Statics::ResetAll();
  EXPECT_EQ(Random::state(), start);
}

// From an all-zero state xorshift can produce nothing but zeros, so set_state must swap it for a
// usable one. Seeding with 3 first makes sure the start state is not already in place.
TEST(RandomSequence, AllZeroStateIsReplacedByTheStartState) {
  Random::InitState(Random::kStartSeed);
  const Random::State start = Random::state();
  Random::InitState(3);
  Random::set_state(Random::State{});
  EXPECT_EQ(Random::state(), start);
}

struct IntRangeCase {
  int32_t min, max;
  int32_t atZero;     // the result for an output of 0
  int32_t atAllOnes;  // the result for an output of 0xFFFFFFFF
};

// The second bound is excluded whichever way the range runs: Range(5, 2) goes from 5 down to 3. An
// output of 0xFFFFFFFF must give 9 for (0, 10), while a plain modulo would give 5. The full int
// range has a width of 2^32 - 1, which does not fit in int32_t.
TEST(RandomIntRange, EndsOfEachRange) {
  const IntRangeCase cases[] = {
      {0, 10, 0, 9},
      {1, 39, 1, 38},
      {-5, 5, -5, 4},
      {5, 2, 5, 3},
      {0, -3, 0, -2},
      {4, 4, 4, 4},
      {kIntMin, kIntMax, kIntMin, kIntMax - 1},
      {kIntMax, kIntMin, kIntMax, kIntMin + 1},
      {0, 1, 0, 0},
  };
  for (const IntRangeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Range(" << c.min << ", " << c.max << ")");
    Random::set_state(kNextIsZero);
    EXPECT_EQ(Random::Range(c.min, c.max), c.atZero);
    Random::set_state(kNextIsAllOnes);
    EXPECT_EQ(Random::Range(c.min, c.max), c.atAllOnes);
  }
}

// An early return for equal bounds would shift every later number of a seeded sequence. The state
// after Range(4, 4) must therefore match the state after one value().
TEST(RandomIntRange, EqualBoundsStillTakeADraw) {
  Random::InitState(8);
  const Random::State before = Random::state();
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_NE(Random::state(), before);
  Random::set_state(before);
  Random::value();
  const Random::State afterOneDraw = Random::state();
  Random::set_state(before);
  Random::Range(4, 4);
  EXPECT_EQ(Random::state(), afterOneDraw);
}

TEST(RandomIntRange, EveryValueComesUpEvenly) {
  Random::InitState(2024);
  std::array<int, 4> forward{};
  std::array<int, 3> backward{};
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t v = Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    ++forward[static_cast<size_t>(v)];
    const int32_t w = Random::Range(5, 2);  // 5, 4 or 3
    ASSERT_GT(w, 2);
    ASSERT_LE(w, 5);
    // Maps 3, 4, 5 to 0, 1, 2; the assertions above keep the index in the array.
    ++backward[static_cast<size_t>(w - 3)];
  }
  // 10000 give or take 500 here, 13333 give or take 666 below. The standard deviation is under 100
  // in both, so an even generator stays well inside.
  for (int n : forward) EXPECT_NEAR(n, kDraws / 4, kDraws / 4 / 20);
  for (int n : backward) EXPECT_NEAR(n, kDraws / 3, kDraws / 3 / 20);
}

TEST(RandomFloatRange, BothEndsAreIncluded) {
  Random::set_state(kNextIsZero);
  EXPECT_EQ(Random::value(), 0.0f);
  Random::set_state(kNextIsAllOnes);
  EXPECT_EQ(Random::value(), 1.0f);

  const float bounds[][2] = {{2, 7}, {7, 2}, {0.1f, 0.7f}, {-3, -1}, {5, 5}};
  for (const auto& b : bounds) {
    SCOPED_TRACE(::testing::Message() << "Range(" << b[0] << ", " << b[1] << ")");
    Random::set_state(kNextIsZero);
    // Exact comparison, also for 0.1 and 0.7, which have no exact binary form. An output of zero
    // belongs to the first bound even when it is the larger one.
    EXPECT_EQ(Random::Range(b[0], b[1]), b[0]);
    Random::set_state(kNextIsAllOnes);
    EXPECT_EQ(Random::Range(b[0], b[1]), b[1]);
    Random::InitState(31);
    const float lo = Mathf::Min(b[0], b[1]);
    const float hi = Mathf::Max(b[0], b[1]);
    for (int i = 0; i < 2000; ++i) {
      const float v = Random::Range(b[0], b[1]);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
}

TEST(RandomFloatRange, ValueIsUniform) {
  Random::InitState(6);
  constexpr int kDraws = 40000;
  std::array<int, 10> buckets{};
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // A value of exactly 1 would index bucket 10, so it is counted in the last one.
    ++buckets[static_cast<size_t>(Mathf::Min(9, static_cast<int32_t>(v * 10)))];
  }
  for (int n : buckets) EXPECT_NEAR(n, kDraws / 10, kDraws / 10 / 10);
}

// Half the radius holds a quarter of a disc's area and an eighth of a ball's volume. Picking the
// radius evenly would put half of the points there instead, crowding the centre.
TEST(RandomShapes, PointsFillTheirShapesUniformly) {
  Random::InitState(11);
  constexpr int kDraws = 8000;
  int innerCircle = 0, innerBall = 0, upperSphere = 0, capTurns = 0;
  Vector3 sphereSum, turnSum;
  for (int i = 0; i < kDraws; ++i) {
    const Vector2 c = Random::insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    if (c.magnitude() < 0.5f) ++innerCircle;

    const Vector3 b = Random::insideUnitSphere();
    ASSERT_LE(b.sqrMagnitude(), 1.0f);
    if (b.magnitude() < 0.5f) ++innerBall;

    const Vector3 s = Random::onUnitSphere();
    ASSERT_NEAR(s.magnitude(), 1.0f, 1e-6f);
    if (s.y > 0) ++upperSphere;
    sphereSum += s;

    const Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    const Vector3 f = q * Vector3::forward();
    if (f.y > 0.5f) ++capTurns;  // the cap above y = 0.5 is a quarter of the sphere
    turnSum += f;
  }
  EXPECT_NEAR(innerCircle / double{kDraws}, 0.25, 0.02);
  EXPECT_NEAR(innerBall / double{kDraws}, 0.125, 0.015);
  EXPECT_NEAR(upperSphere / double{kDraws}, 0.5, 0.02);
  EXPECT_NEAR(capTurns / double{kDraws}, 0.25, 0.02);
  // Directions spread evenly cancel out: the mean of 8000 unit vectors has a length of about 1 /
  // sqrt(8000) = 0.011, so 0.03 leaves room for chance but not for a lean to one side.
  EXPECT_LT((sphereSum / kDraws).magnitude(), 0.03f);
  EXPECT_LT((turnSum / kDraws).magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine

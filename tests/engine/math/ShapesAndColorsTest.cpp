/*
 * Checks colour conversion and arithmetic, then the edge rules of Rect and Bounds, mostly with
 * values worked out by hand. Colours go both ways between float channels and bytes, where clamping
 * and rounding matter. The two shapes differ at their borders: Rect leaves out its maximum edges
 * and does not overlap a neighbour it merely touches, while Bounds includes its faces and does
 * intersect on contact. Several tests change one shape step by step, so each expectation there
 * builds on the calls before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace engine {
namespace {

struct ByteCase {
  float channel;
  uint8_t byte;
};

// A channel is multiplied by 255, clamped and rounded. NaN needs its own care because converting
// it to an integer is undefined in C++; it must come out as 0.
TEST(ColorConversion, ToBytesClampsAndRoundsHalvesToEven) {
  const ByteCase cases[] = {
      {0.0f, 0},           {1.0f, 255}, {-0.5f, 0},
      {1.5f, 255},         {0.5f, 128},  // exactly 127.5, which goes to the even 128
      {0.00980392192f, 2},               // exactly 2.5 after the product: to the even 2, not 3
      {0.00196078443f, 0},               // exactly 0.5: to 0
      {0.25f, 64},                       // 63.75
      {171.0f / 255, 171}, {0.2f, 51},  {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.channel);
    const Color32 bytes = Color{c.channel, c.channel, c.channel, c.channel};
    EXPECT_EQ(bytes.r, c.byte);
    EXPECT_EQ(bytes.a, c.byte);
  }
}

TEST(ColorConversion, BytesRoundTripThroughFloats) {
  // An int counter, since a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int v = 0; v < 256; ++v) {
    const Color32 original{static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), 7, 255};
    const Color asFloat = original;
    EXPECT_EQ(asFloat.r, static_cast<float>(v) / 255.0f);
    EXPECT_EQ(Color32(asFloat), original);
  }
  const Color full = Color32{1, 171, 255, 255};
  EXPECT_EQ(full.b, 1.0f);
  EXPECT_EQ(full.a, 1.0f);
}

TEST(ColorArithmetic, LerpAndOperators) {
  const Color mid = Color::Lerp(Color::black(), Color::white(), 0.25f);
  EXPECT_EQ(mid, Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 2), Color::red());
  // Unclamped, 2 doubles the step from clear: 0.5 becomes 1 in both red and alpha.
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0, 0, 0.5f), 2), Color::red());
  EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.5f, 0.25f, 0.2f, 0));
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f), Color(0.2f, 0.4f, 0.6f, 1));  // alpha defaults to 1
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1).grayscale(), 0.5f);
  // Byte lerp drops the fraction, 127.5 to 127 and 1.5 to 1, unlike the float conversion, which
  // makes 128 of 127.5.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 3}, 0.5f), Color32(127, 50, 5, 1));
  // 200 + 55 * 3 = 365 is held at 255, and below 10 - 30 = -20 is held at 0, so neither wraps
  // around.
  EXPECT_EQ(Color32::LerpUnclamped({200, 0, 0, 0}, {255, 0, 0, 0}, 3), Color32(255, 0, 0, 0));
  EXPECT_EQ(Color32::LerpUnclamped({10, 0, 0, 0}, {20, 0, 0, 0}, -3), Color32(0, 0, 0, 0));
}

struct PointCase {
  Vector2 point;
  bool inside;
};

TEST(RectShape, ContainsIsHalfOpen) {
  const Rect r{2, 3, 4, 5};  // x 2..6, y 3..8
  const PointCase cases[] = {
      {{2, 3}, true},      {{5.99f, 7.99f}, true}, {{6, 5}, false}, {{4, 8}, false},
      {{1.99f, 5}, false}, {{4, 2.99f}, false},    {{4, 5}, true},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point);
    EXPECT_EQ(r.Contains(c.point), c.inside);
    // The Vector3 overload ignores z, hence the far-off 100.
    EXPECT_EQ(r.Contains(Vector3{c.point.x, c.point.y, 100}), c.inside);
  }
}

TEST(RectShape, EdgesSizeCentreAndOverlap) {
  Rect r{2, 3, 4, 5};
  EXPECT_EQ(r.xMax(), 6.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(4, 5.5f));
  EXPECT_EQ(r.size(), Vector2(4, 5));
  r.set_xMin(0);  // the opposite edge stays
  EXPECT_EQ(r, Rect(0, 3, 6, 5));
  r.set_yMax(4);
  EXPECT_EQ(r, Rect(0, 3, 6, 1));
  // Moves the rect and keeps its size: 10 - 6 / 2 = 7 and 10 - 1 / 2 = 9.5.
  r.set_center({10, 10});
  EXPECT_EQ(r, Rect(7, 9.5f, 6, 1));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
  EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(2, 0, 2, 2)));  // touching edges only
}

TEST(BoundsShape, ContainsIsClosedAndEncapsulateGrows) {
  // The constructor takes the centre and the full size; extents are half of that.
  Bounds b{{0, 0, 0}, {2, 4, 6}};
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
  EXPECT_EQ(b.max(), Vector3(1, 2, 3));
  EXPECT_TRUE(b.Contains({1, 2, 3}));
  EXPECT_TRUE(b.Contains({0, 0, 0}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // The box stretches from x = -1 to x = 5, so its centre moves to 2 while the other axes stay.
  b.Encapsulate(Vector3{5, 0, 0});
  EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
  EXPECT_EQ(b.max(), Vector3(5, 2, 3));
  EXPECT_EQ(b.center, Vector3(2, 0, 0));
  b.Encapsulate(Bounds{{0, 10, 0}, {2, 2, 2}});
  EXPECT_EQ(b.max(), Vector3(5, 11, 3));
  b.SetMinMax({0, 0, 0}, {4, 4, 4});
  EXPECT_EQ(b.center, Vector3(2, 2, 2));
  // Expand adds to the full size, so each face moves out by 1 and the box now spans -1 to 5 on
  // each axis.
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(6, 6, 6));
  EXPECT_EQ(b.ClosestPoint({10, 2, -10}), Vector3(5, 2, -1));
  // The nearest point is at x = 5, three away, and the result stays squared.
  EXPECT_EQ(b.SqrDistance({8, 2, 2}), 9.0f);
  EXPECT_EQ(b.SqrDistance({2, 2, 2}), 0.0f);
  EXPECT_TRUE(Bounds({0, 0, 0}, {2, 2, 2}).Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(Bounds({0, 0, 0}, {2, 2, 2}).Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
}

}  // namespace
}  // namespace engine

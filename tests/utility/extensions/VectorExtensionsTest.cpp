#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "utility/VectorExtensions.h"

namespace utility_test {
namespace {

using Brumel::VectorExtensions;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

struct VectorCase {
  Vector4 components;
  bool expected;
};

class VectorIsNaN : public ::testing::TestWithParam<VectorCase> {};

// Each case is read as a 4-, a 3- and a 2-component vector whose dropped parts are 0.
TEST_P(VectorIsNaN, HoldsWhenTheSumOfTheComponentsIsNotANumber) {
  const Vector4 v = GetParam().components;
  EXPECT_EQ(VectorExtensions::isNaN(v), GetParam().expected);
  EXPECT_EQ(VectorExtensions::isNaN(Vector3(v.x, v.y, v.z)), GetParam().expected);
  EXPECT_EQ(VectorExtensions::isNaN(Vector2(v.x, v.y)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Components, VectorIsNaN,
                         ::testing::Values(VectorCase{{1.0f, -2.0f, 0.0f, 0.0f}, false},
                                           VectorCase{{kNaN, 0.0f, 0.0f, 0.0f}, true},
                                           VectorCase{{0.0f, kNaN, 0.0f, 0.0f}, true},
                                           VectorCase{{kInf, 1.0f, 0.0f, 0.0f}, false},
                                           VectorCase{{kInf, -kInf, 0.0f, 0.0f}, true},
                                           // Overflow to an infinity is still a number.
                                           VectorCase{{kMax, kMax, 0.0f, 0.0f}, false}));

TEST(VectorIsNaNParts, LooksAtTheLastComponentToo) {
  EXPECT_TRUE(VectorExtensions::isNaN(Vector3(0.0f, 0.0f, kNaN)));
  EXPECT_TRUE(VectorExtensions::isNaN(Vector4(0.0f, 0.0f, 0.0f, kNaN)));
  EXPECT_TRUE(VectorExtensions::isNaN(Vector4(kInf, 0.0f, 0.0f, -kInf)));
}

}  // namespace
}  // namespace utility_test

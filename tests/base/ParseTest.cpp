/*
 * Checks how base turns text into integers and floating-point numbers, through both the Try
 * functions, which report failure by returning false, and the Parse functions, which throw. Table
 * rows say whether a text is valid and which value it gives. For integers they also tell a
 * malformed text from one out of range, a distinction that only the exception type shows. The
 * closing tests write pseudo-random floats and doubles with base::ToString and require the parser
 * to return exactly the same bits.
 */
#include "platform/base/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/base/Errors.h"
#include "platform/base/Format.h"

namespace {

using base::NumberStyles;

// TryParseInt32 returns false for both failures; ParseInt32 separates them as FormatError and
// OverflowError.
enum class Expect { Value, BadFormat, Overflow };

// value counts only when expect is Value; the failing rows carry 0 as a filler.
struct IntegerCase {
  const char* text;
  NumberStyles styles;
  Expect expect;
  int64_t value;
};

class Int32Parse : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(Int32Parse, ReadsOrReportsWhyNot) {
  const IntegerCase& c = GetParam();
  // No row expects 77, so finding it afterwards proves that a failed parse left the output
  // untouched.
  int32_t result = 77;
  EXPECT_EQ(base::TryParseInt32(c.text, result, c.styles), c.expect == Expect::Value)
      << '"' << c.text << '"';
  switch (c.expect) {
    case Expect::Value:
      EXPECT_EQ(result, c.value) << c.text;
      EXPECT_EQ(base::ParseInt32(c.text, c.styles), c.value) << c.text;
      break;
    case Expect::BadFormat:
      EXPECT_EQ(result, 77) << c.text;
      EXPECT_THROW(base::ParseInt32(c.text, c.styles), base::FormatError) << c.text;
      break;
    case Expect::Overflow:
      EXPECT_EQ(result, 77) << c.text;
      EXPECT_THROW(base::ParseInt32(c.text, c.styles), base::OverflowError) << c.text;
      break;
  }
}

constexpr auto kInteger = NumberStyles::Integer;
constexpr auto kHex = NumberStyles::HexNumber;

// White space is accepted at both ends but not inside, so " 42 " reads and "- 5" does not. The
// limits are tested on both sides: 2147483647 fits and 2147483648 overflows, while the negative
// side reaches one further, to -2147483648.
INSTANTIATE_TEST_SUITE_P(
    Decimal, Int32Parse,
    ::testing::Values(IntegerCase{"42", kInteger, Expect::Value, 42},
                      IntegerCase{" 42 ", kInteger, Expect::Value, 42},
                      IntegerCase{"500\n", kInteger, Expect::Value, 500},
                      IntegerCase{"\t+7\r\n", kInteger, Expect::Value, 7},
                      IntegerCase{"-0", kInteger, Expect::Value, 0},
                      IntegerCase{"007", kInteger, Expect::Value, 7},
                      IntegerCase{"2147483647", kInteger, Expect::Value, INT32_MAX},
                      IntegerCase{"-2147483648", kInteger, Expect::Value, INT32_MIN},
                      IntegerCase{"2147483648", kInteger, Expect::Overflow, 0},
                      IntegerCase{"-2147483649", kInteger, Expect::Overflow, 0},
                      IntegerCase{"99999999999999999999999", kInteger, Expect::Overflow, 0},
                      // A malformed text is a format error even when it is also too long.
                      IntegerCase{"99999999999999999999999x", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"  ", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"+", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"12a", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"1 2", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"- 5", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"--5", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"1.0", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"1,000", kInteger, Expect::BadFormat, 0},
                      IntegerCase{"0x1F", kInteger, Expect::BadFormat, 0}));

// Hexadecimal text gives the bit pattern, not a magnitude, so FFFFFFFF is -1 rather than an
// overflow. Leading zeros do not count towards the width: the ten digits of 00000000FF read as
// 255, but the nine of 100000000 need a 33rd bit and overflow. Signs and prefixes are refused.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, Int32Parse,
                         ::testing::Values(IntegerCase{"01", kHex, Expect::Value, 1},
                                           IntegerCase{"AB", kHex, Expect::Value, 171},
                                           IntegerCase{"ff", kHex, Expect::Value, 255},
                                           IntegerCase{" 01ABFF ", kHex, Expect::Value, 0x01ABFF},
                                           IntegerCase{"7FFFFFFF", kHex, Expect::Value, INT32_MAX},
                                           IntegerCase{"FFFFFFFF", kHex, Expect::Value, -1},
                                           IntegerCase{"00000000FF", kHex, Expect::Value, 255},
                                           IntegerCase{"100000000", kHex, Expect::Overflow, 0},
                                           IntegerCase{"#0", kHex, Expect::BadFormat, 0},
                                           IntegerCase{"-1", kHex, Expect::BadFormat, 0},
                                           IntegerCase{"0x1", kHex, Expect::BadFormat, 0},
                                           IntegerCase{"", kHex, Expect::BadFormat, 0},
                                           IntegerCase{"G", kHex, Expect::BadFormat, 0}));

TEST(Int64Parse, CoversTheWholeRange) {
  EXPECT_EQ(base::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(base::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(base::ParseInt64(" 1427300000000 "), 1'427'300'000'000);
  // Sixteen F digits fill all 64 bits and give -1, as eight do for the 32-bit parser.
  EXPECT_EQ(base::ParseInt64("FFFFFFFFFFFFFFFF", kHex), -1);
  EXPECT_THROW(base::ParseInt64("9223372036854775808"), base::OverflowError);
  EXPECT_THROW(base::ParseInt64("-9223372036854775809"), base::OverflowError);
  EXPECT_THROW(base::ParseInt64("1e5"), base::FormatError);
  int64_t result = 5;
  EXPECT_FALSE(base::TryParseInt64("x", result));
  EXPECT_EQ(result, 5);
}

// A flag is enough here because numbers out of range are not errors: too large gives an infinity
// and too small gives a zero.
struct FloatCase {
  const char* text;
  bool ok;
  float value;
};

class FloatParse : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatParse, ReadsTheInvariantForm) {
  const FloatCase& c = GetParam();
  float result = 77.0f;
  // Stops the row on a mismatch, because the checks below depend on which outcome occurred.
  ASSERT_EQ(base::TryParseFloat(c.text, result), c.ok) << '"' << c.text << '"';
  if (!c.ok) {
    EXPECT_EQ(result, 77.0f);
    EXPECT_THROW(base::ParseFloat(c.text), base::FormatError) << c.text;
    return;
  }
  // NaN equals nothing, itself included, and has many bit patterns, so it is tested by kind and
  // not by comparison.
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(result)) << c.text;
  } else {
    // Bit for bit: the nearest float, and the sign of a zero.
    EXPECT_EQ(std::memcmp(&result, &c.value, sizeof result), 0) << c.text << " read as " << result;
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// Commas between the digits of the whole part are skipped wherever they stand, so "1,5" reads as
// 15, not 1.5. They are refused before the first digit, as in ",5", and after the point, as in
// "1.,5". A point needs a digit on at least one side: ".5" and "5." read, "." does not. The sign
// survives underflow, so "-1e-50" gives -0.0.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatParse,
    ::testing::Values(FloatCase{"1.5", true, 1.5f}, FloatCase{" -2.25 ", true, -2.25f},
                      FloatCase{"+3", true, 3.0f}, FloatCase{"0.1", true, 0.1f},
                      FloatCase{".5", true, 0.5f}, FloatCase{"5.", true, 5.0f},
                      FloatCase{"1,000.5", true, 1000.5f}, FloatCase{"1,5", true, 15.0f},
                      FloatCase{"1e3", true, 1000.0f}, FloatCase{"1E-2", true, 0.01f},
                      FloatCase{"2.5e+1", true, 25.0f}, FloatCase{"0.90000004", true, 0.90000004f},
                      FloatCase{"3.4028235E+38", true, std::numeric_limits<float>::max()},
                      FloatCase{"1e39", true, kInf}, FloatCase{"-1e39", true, -kInf},
                      FloatCase{"1e-50", true, 0.0f}, FloatCase{"-1e-50", true, -0.0f},
                      FloatCase{"-0", true, -0.0f}, FloatCase{"Infinity", true, kInf},
                      FloatCase{"-infinity", true, -kInf},
                      FloatCase{"NaN", true, std::numeric_limits<float>::quiet_NaN()},
                      FloatCase{"", false, 0}, FloatCase{".", false, 0}, FloatCase{"-", false, 0},
                      FloatCase{"1e", false, 0}, FloatCase{"1e+", false, 0},
                      FloatCase{"e5", false, 0}, FloatCase{",5", false, 0},
                      FloatCase{"1.2.3", false, 0}, FloatCase{"0x10", false, 0},
                      FloatCase{"1.5f", false, 0}, FloatCase{"inf", false, 0},
                      FloatCase{"1 000", false, 0}, FloatCase{"1.,5", false, 0}));

TEST(DoubleParse, ReadsTheNearestDouble) {
  // 0.1 + 0.2 is not the double nearest to 0.3, so all 17 digits must count for this to match.
  EXPECT_EQ(base::ParseDouble("0.30000000000000004"), 0.1 + 0.2);
  EXPECT_EQ(base::ParseDouble("1.7976931348623157E+308"), std::numeric_limits<double>::max());
  EXPECT_EQ(base::ParseDouble("1e309"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(base::ParseDouble("5E-324"), std::numeric_limits<double>::denorm_min());
  EXPECT_THROW(base::ParseDouble("abc"), base::FormatError);
}

// Every float's shortest text reads back to that float, over a spread of
// bit patterns from tiny subnormals to the largest finite values.
TEST(FloatParse, ShortestTextRoundTrips) {
  uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    // The multiplier is one more than a multiple of 4 and the increment is odd, so the state runs
    // through all 32-bit values before repeating, and the 20000 patterns are distinct.
    state = state * 1664525u + 1013904223u;
    float value = 0;
    std::memcpy(&value, &state, sizeof value);
    // Infinities and NaN take up the patterns whose exponent bits are all ones, about one in 256.
    // They have no digits to round-trip.
    if (!std::isfinite(value)) continue;
    const std::string text = base::ToString(value);
    float back = 0;
    ASSERT_TRUE(base::TryParseFloat(text, back)) << text;
    // Comparing bytes also catches a lost sign on zero, which == would let through.
    ASSERT_EQ(std::memcmp(&back, &value, sizeof back), 0) << text;
    // At most 9 significant digits, a sign, a point and an exponent.
    ASSERT_LE(text.size(), 15u) << text;
  }
}

TEST(DoubleParse, ShortestTextRoundTrips) {
  // The state is 64 bits wide, so its bytes fill a double exactly and reach its sign, exponent and
  // fraction alike.
  uint64_t state = 987654321;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    double value = 0;
    std::memcpy(&value, &state, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = base::ToString(value);
    double back = 0;
    ASSERT_TRUE(base::TryParseDouble(text, back)) << text;
    ASSERT_EQ(std::memcmp(&back, &value, sizeof back), 0) << text;
  }
}

}  // namespace

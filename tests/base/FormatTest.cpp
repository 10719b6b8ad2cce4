/*
 * Pins down the text that base::ToString and base::Format produce for numbers, booleans, strings
 * and time spans. Tables of value, format and expected text feed one parameterized test per number
 * type: 64-bit integers, doubles and floats. Plain tests then cover what depends on the argument's
 * type, the specifiers that must be refused, and composite strings with their items, alignment and
 * escaped braces. Malformed formats are expected to throw base::FormatError.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/Errors.h"
#include "platform/base/TimeSpan.h"

namespace {

using base::Format;
using base::ToString;

// An empty format asks for the default text. The value is 64 bits wide, which shows in hexadecimal
// rows: -1 with "X" gives sixteen F digits.
struct IntegerCase {
  int64_t value;
  const char* format;
  const char* text;
};

class IntegerFormat : public ::testing::TestWithParam<IntegerCase> {};

// The value and format are streamed into the failure message because the generated test names
// carry only a row index.
TEST_P(IntegerFormat, WritesThePattern) {
  EXPECT_EQ(ToString(GetParam().value, GetParam().format), GetParam().text)
      << GetParam().value << " with \"" << GetParam().format << "\"";
}

// The number after the letter means different things. For D and X it is a minimum digit count that
// leaves out the sign, so -5 with "D2" gives "-05" and 123 stays "123". For N, F and P it is the
// number of decimals, two when left out. P also multiplies by 100: 1 becomes "100.00 %".
INSTANTIATE_TEST_SUITE_P(
    Standard, IntegerFormat,
    ::testing::Values(IntegerCase{0, "", "0"}, IntegerCase{-42, "G", "-42"},
                      IntegerCase{INT64_MIN, "", "-9223372036854775808"},
                      IntegerCase{5, "D2", "05"}, IntegerCase{-5, "D2", "-05"},
                      IntegerCase{123, "D2", "123"}, IntegerCase{7, "D3", "007"},
                      IntegerCase{7, "d", "7"}, IntegerCase{1234567, "N0", "1,234,567"},
                      IntegerCase{-1234567, "N0", "-1,234,567"}, IntegerCase{999, "N0", "999"},
                      IntegerCase{1234, "N", "1,234.00"}, IntegerCase{1234, "F", "1234.00"},
                      IntegerCase{-3, "F1", "-3.0"}, IntegerCase{1, "P", "100.00 %"},
                      IntegerCase{1234, "P0", "123,400 %"}, IntegerCase{255, "X2", "FF"},
                      IntegerCase{255, "x4", "00ff"}, IntegerCase{-1, "X", "FFFFFFFFFFFFFFFF"}));

// A comma after the last digit place divides by a thousand: 1234567 with "0," is 1234.567 and
// rounds to 1235. An empty negative section falls back to the first one with a minus sign, so -5
// with "0;;zero" gives "-5". In "[3ce900]00" the digit places are the four zeros; 12345 fills them
// from the right with 5, 4 and 3, and the leftmost place takes the remaining 12, hence
// "[3ce9123]45".
INSTANTIATE_TEST_SUITE_P(
    Custom, IntegerFormat,
    ::testing::Values(
        IntegerCase{42, "00000", "00042"}, IntegerCase{123456, "00000", "123456"},
        IntegerCase{-42, "00000", "-00042"}, IntegerCase{45, "000", "045"},
        IntegerCase{0, "000", "000"}, IntegerCase{7, "00/24", "07/24"},
        IntegerCase{24, "00/24", "24/24"}, IntegerCase{0, "00", "00"},
        IntegerCase{1234, "#,##0", "1,234"}, IntegerCase{1234567, "#,##0", "1,234,567"},
        IntegerCase{0, "#,##0", "0"}, IntegerCase{12, "#,##0", "12"},
        IntegerCase{-1234567, "#,#", "-1,234,567"}, IntegerCase{1234, "00,000", "01,234"},
        IntegerCase{0, "#", ""}, IntegerCase{0, "#.##", ""}, IntegerCase{5, "0.0", "5.0"},
        IntegerCase{5, "#.#", "5"}, IntegerCase{1234567, "0,", "1235"},
        IntegerCase{1234567, "0,,", "1"}, IntegerCase{1, "0%", "100%"},
        IntegerCase{5, "'#'0", "#5"}, IntegerCase{5, "\\#0", "#5"},
        IntegerCase{5, "\"x;y\"0", "x;y5"},
        // Section order: positive; negative; zero. The negative section writes its own sign.
        IntegerCase{5, "0;(0);zero", "5"}, IntegerCase{-5, "0;(0);zero", "(5)"},
        IntegerCase{0, "0;(0);zero", "zero"}, IntegerCase{-5, "0;;zero", "-5"},
        IntegerCase{0, "0;(0)", "0"}, IntegerCase{12345, "0.00E+00", "1.23E+04"},
        IntegerCase{12345, "0E0", "1E4"}, IntegerCase{12, "0.0e-00", "1.2e01"},
        // Digit places around literals fill from the right; an "e" that no
        // zero follows is a literal too.
        IntegerCase{5, "[3ce900]00", "[3ce900]05"}, IntegerCase{-3, "[e90000]00", "-[e90000]03"},
        IntegerCase{12345, "[3ce900]00", "[3ce9123]45"}));

TEST(IntegerFormat, UsesTheWidthOfTheValuesType) {
  // The argument's own type sets the hexadecimal width: -1 as int32_t gives eight digits, not
  // sixteen, and -2 as int8_t gives two. The uint64_t maximum must not pass through a signed type,
  // or it would print as -1.
  EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(int8_t{-2}, "x"), "fe");
  EXPECT_EQ(ToString(uint64_t{18446744073709551615u}), "18446744073709551615");
  EXPECT_EQ(ToString(uint16_t{65535}, "N0"), "65,535");
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(false), "False");
}

// Rows are kept as doubles because a float literal would already have lost digits that the
// expected texts depend on.
struct FloatCase {
  double value;
  const char* format;
  const char* text;
};

// Rounding works on the decimal digits, not on the exact binary value. 1.005 is stored slightly
// below 1.005, and exact rounding to two places would give 1.00, but the expected text is "1.01".
// The section is chosen after rounding: -0.4 with "0;(0);zero" rounds to zero and takes the third
// section, not the negative one.
class DoubleFormat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(DoubleFormat, WritesThePattern) {
  EXPECT_EQ(ToString(GetParam().value, GetParam().format), GetParam().text)
      << GetParam().value << " with \"" << GetParam().format << "\"";
}

// Rounding is half away from zero on the digits the runtime shows.
INSTANTIATE_TEST_SUITE_P(
    Rounding, DoubleFormat,
    ::testing::Values(FloatCase{2.5, "0", "3"}, FloatCase{-2.5, "0", "-3"},
                      FloatCase{0.5, "0", "1"}, FloatCase{1.5, "F0", "2"},
                      FloatCase{-1.5, "F0", "-2"}, FloatCase{0.125, "F2", "0.13"},
                      FloatCase{1.005, "F2", "1.01"}, FloatCase{2.675, "0.00", "2.68"},
                      FloatCase{1.0 / 3.0, "F2", "0.33"}, FloatCase{0.005, "F2", "0.01"},
                      FloatCase{0.0049, "F2", "0.00"}, FloatCase{9.995, "F2", "10.00"},
                      FloatCase{999.5, "N0", "1,000"},
                      // What rounds to zero carries no sign.
                      FloatCase{-0.4, "0", "0"}, FloatCase{-0.4, "F0", "0"},
                      FloatCase{-0.001, "N2", "0.00"}, FloatCase{-0.0, "F1", "0.0"},
                      FloatCase{-0.4, "0;(0);zero", "zero"}, FloatCase{-0.4, "0;(0)", "0"}));

// A "#" place writes nothing for a leading or trailing zero, so 0.25 with "#.##" gives ".25" and
// 0.3 with "#" gives an empty text. Percent scaling comes before rounding: 0.0125 with "0.0%"
// becomes 1.25 and then "1.3%". NaN and the infinities ignore the format altogether.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DoubleFormat,
    ::testing::Values(FloatCase{1234.5678, "N2", "1,234.57"}, FloatCase{1234.5678, "N", "1,234.57"},
                      FloatCase{-1234.5678, "N1", "-1,234.6"},
                      FloatCase{1e20, "N0", "100,000,000,000,000,000,000"},
                      FloatCase{1e20, "F0", "100000000000000000000"}, FloatCase{0.5, "P0", "50 %"},
                      FloatCase{0.125, "P1", "12.5 %"}, FloatCase{-0.5, "P0", "-50 %"},
                      FloatCase{0.12345, "P", "12.35 %"}, FloatCase{12.5, "0.0", "12.5"},
                      FloatCase{12.5, "#.##", "12.5"}, FloatCase{0.25, "#.##", ".25"},
                      FloatCase{0.25, "0.##", "0.25"}, FloatCase{0.5, "#", "1"},
                      FloatCase{0.3, "#", ""}, FloatCase{1.5, "00.000", "01.500"},
                      FloatCase{0.0125, "0.0%", "1.3%"},
                      FloatCase{-12.6, "[e90000]00", "-[e90000]13"},
                      FloatCase{std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
                      FloatCase{std::numeric_limits<double>::infinity(), "00", "Infinity"},
                      FloatCase{-std::numeric_limits<double>::infinity(), "N0", "-Infinity"},
                      FloatCase{std::numeric_limits<double>::infinity(), "", "Infinity"}));

// The shortest text that reads back to the same double.
INSTANTIATE_TEST_SUITE_P(
    Shortest, DoubleFormat,
    ::testing::Values(FloatCase{0.0, "", "0"}, FloatCase{-0.0, "", "-0"},
                      FloatCase{100.0, "", "100"}, FloatCase{-60.0, "", "-60"},
                      FloatCase{0.1 + 0.2, "", "0.30000000000000004"}, FloatCase{0.5, "R", "0.5"},
                      FloatCase{1e14, "", "100000000000000"}, FloatCase{1e15, "", "1E+15"},
                      FloatCase{123456789012345.0, "", "123456789012345"},
                      FloatCase{1234567890123456.0, "", "1234567890123456"},
                      FloatCase{123456789012345680.0, "", "1.2345678901234568E+17"},
                      FloatCase{0.0001, "", "0.0001"}, FloatCase{0.00012345, "G", "0.00012345"},
                      FloatCase{1e-05, "", "1E-05"}, FloatCase{-1.5e-7, "", "-1.5E-07"},
                      FloatCase{std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
                      FloatCase{std::numeric_limits<double>::denorm_min(), "", "5E-324"}));

struct SingleCase {
  float value;
  const char* format;
  const char* text;
};

class FloatFormat : public ::testing::TestWithParam<SingleCase> {};

TEST_P(FloatFormat, WritesThePattern) {
  EXPECT_EQ(ToString(GetParam().value, GetParam().format), GetParam().text)
      << GetParam().value << " with \"" << GetParam().format << "\"";
}

// The switch to exponent form does not depend on size alone: 1e7f gives "1E+07", while the larger
// 16777216 has eight significant digits and is written out. On the small side 0.0001 stays plain
// and 1e-05 does not.
INSTANTIATE_TEST_SUITE_P(
    Shortest, FloatFormat,
    ::testing::Values(SingleCase{0.1f, "", "0.1"}, SingleCase{12.5f, "", "12.5"},
                      SingleCase{3.0f, "", "3"}, SingleCase{0.5f, "", "0.5"},
                      SingleCase{1.0f / 3.0f, "", "0.33333334"},
                      SingleCase{0.90000004f, "", "0.90000004"}, SingleCase{1e-05f, "", "1E-05"},
                      SingleCase{0.0001f, "", "0.0001"}, SingleCase{1234567.0f, "", "1234567"},
                      SingleCase{1e7f, "", "1E+07"}, SingleCase{16777216.0f, "", "16777216"},
                      SingleCase{std::numeric_limits<float>::max(), "", "3.4028235E+38"},
                      SingleCase{std::numeric_limits<float>::denorm_min(), "", "1E-45"},
                      SingleCase{-0.0f, "", "-0"}));

// 12.5 giving "13" tells half away from zero from half to even, which would give 12. With "F10",
// 0.1f is padded with zeros after its seven digits; its exact binary value would show as
// 0.1000000015.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FloatFormat,
    ::testing::Values(SingleCase{12.6f, "[3ce900]00", "[3ce900]13"}, SingleCase{12.5f, "00", "13"},
                      SingleCase{0.0f, "[e90000]00", "[e90000]00"}, SingleCase{2.25f, "F1", "2.3"},
                      SingleCase{50.0f, "F2", "50.00"}, SingleCase{20.0f, "F2", "20.00"},
                      // A float shows 7 digits: the eighth is gone before rounding.
                      SingleCase{123456.79f, "F2", "123456.80"},
                      SingleCase{0.1f, "F10", "0.1000000000"}, SingleCase{0.755f, "P1", "75.5 %"},
                      SingleCase{std::numeric_limits<float>::infinity(), "F2", "Infinity"}));

// D and X belong to integers, so a floating-point argument makes them errors. "E2" is refused as a
// standard specifier although a custom pattern such as "0E0" may hold an exponent. The largest
// accepted count is 99, which for 5 gives 98 zeros and the digit.
TEST(NumberFormat, RejectsSpecifiersItDoesNotHave) {
  EXPECT_THROW(ToString(5.0, "D2"), base::FormatError);
  EXPECT_THROW(ToString(5.0f, "X"), base::FormatError);
  EXPECT_THROW(ToString(5, "Q"), base::FormatError);
  EXPECT_THROW(ToString(5, "E2"), base::FormatError);
  EXPECT_THROW(ToString(5, "C"), base::FormatError);
  EXPECT_THROW(ToString(5.0, "G3"), base::FormatError);
  EXPECT_THROW(ToString(5, "D100"), base::FormatError);
  EXPECT_EQ(ToString(5, "D99").size(), 99u);
}

TEST(CompositeFormat, FillsItemsWithTheirFormats) {
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 2, 5), "02:05");
  EXPECT_EQ(Format("{0:00}", 1), "01");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("size: {0} , file: {1}", 12, std::string("a.txt")), "size: 12 , file: a.txt");
  EXPECT_EQ(Format("{0:N0} gold", 1234567), "1,234,567 gold");
  EXPECT_EQ(Format("{0} {1} {2}", 0.5f, 0.1, true), "0.5 0.1 True");
  EXPECT_EQ(Format("{0:P0}", 0.25f), "25 %");
  // Doubled braces stand for single ones: the first two give "{", then {0} gives 7, and the last
  // two give "}".
  EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
  // The negative section supplies its own parentheses, so no minus sign is added, and 1.25 rounds
  // away from zero to 1.3.
  EXPECT_EQ(Format("{0:0.0;(0.0)}", -1.25), "(1.3)");
  EXPECT_EQ(Format("{0}", base::TimeSpan(1, 2, 3)), "01:02:03");
  EXPECT_EQ(Format("no items"), "no items");
  // A text ignores a format specifier.
  EXPECT_EQ(Format("{0:D5}", "abc"), "abc");
}

TEST(CompositeFormat, AlignsToTheWidth) {
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  // Spaces around the index and the width are skipped. The format after the colon is applied
  // first, and its result "07" is then padded to four.
  EXPECT_EQ(Format("[{0 , -4 :D2}]", 7), "[07  ]");
  // The width is a minimum; longer text is never cut.
  EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
  // Width counts characters, not bytes.
  EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");
}

TEST(CompositeFormat, RejectsMalformedItems) {
  // One argument is passed, so "{1}" fails for its index, while the other strings fail for their
  // syntax.
  for (const char* format : {"{1}", "{0", "{0:D2", "}", "a } b", "{a}", "{}", "{-1}", "{0,}",
                             "{0,x}", "{0:{}}", "{0 1}"}) {
    EXPECT_THROW(Format(format, 1), base::FormatError) << format;
  }
}

}  // namespace

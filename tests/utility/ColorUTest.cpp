/*
 * Pins down the text form of colours in both directions: two hexadecimal digits each for red,
 * green and blue, with alpha neither written nor read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "utility/ColorExtensions.h"
#include "utility/ColorU.h"

namespace utility_test {
namespace {

using Brumel::ColorExtensions;
using Brumel::ColorU;
using engine::Color32;

TEST(ColorU, WritesSixUpperCaseDigitsAndDropsAlpha) {
  struct Case {
    Color32 colour;
    std::string hex;
  };
  // 1 is padded to 01 and 171 is AB, so 1, 171, 255 gives 01ABFF whatever the alpha.
  const std::vector<Case> cases = {
      {{1, 171, 255, 255}, "01ABFF"},
      {{1, 171, 255, 0}, "01ABFF"},
      {{0, 0, 0, 255}, "000000"},
      {{128, 199, 79, 255}, "80C74F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorU::ColorToHex(c.colour), c.hex);
    EXPECT_EQ(ColorExtensions::ToHex(c.colour), c.hex);
  }
}

TEST(ColorU, ReadsThreeHexadecimalBytesWithFullAlpha) {
  struct Case {
    std::string hex;
    Color32 colour;
  };
  const std::vector<Case> cases = {
      {"01ABFF", {1, 171, 255, 255}},
      {"01abff", {1, 171, 255, 255}},
      {"A082FF80", {160, 130, 255, 255}},  // past six characters nothing is read
  };
  for (const Case& c : cases) {
    const engine::Color read = ColorU::HexToColor(c.hex);
    EXPECT_EQ(Color32(read), c.colour) << c.hex;
    EXPECT_EQ(read.a, 1.0f);
  }
}

TEST(ColorU, RefusesShortTextsAndNonHexadecimalCharacters) {
  // The space and the minus sign matter because number parsers such as strtol accept them before
  // digits; here a pair like " A" or "-1" must be refused.
  for (const std::string hex : {"#01ABFF", "01ABF", "", "GG0000", "01 ABF", "-1ABFF"}) {
    EXPECT_THROW(ColorU::HexToColor(hex), std::invalid_argument) << '"' << hex << '"';
  }
}

}  // namespace
}  // namespace utility_test

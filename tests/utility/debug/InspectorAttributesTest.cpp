#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "utility/debug/BetterArrayDrawer.h"
#include "utility/debug/RegexStringFieldDrawer.h"
#include "utility/debug/TestDrawer.h"

namespace utility_test {
namespace {

using Brumel::BetterArrayDrawer;

TEST(BetterArrayDrawer, DefaultsToANumberedLabelWithoutColour) {
  const BetterArrayDrawer drawer;
  EXPECT_EQ(drawer.customIndexFormat, "{0}.");
  EXPECT_FALSE(drawer.color.has_value());
  EXPECT_FALSE(drawer.intervaled);
  EXPECT_EQ(BetterArrayDrawer("#{0}").customIndexFormat, "#{0}");
}

struct ColourCase {
  uint8_t r, g, b;
  bool tinted;
};

class BetterArrayDrawerColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BetterArrayDrawerColour, TintsOnlyWhenEveryChannelIsNonZero) {
  const ColourCase& c = GetParam();
  const BetterArrayDrawer drawer("{0}:", c.r, c.g, c.b, true);
  EXPECT_TRUE(drawer.intervaled);
  EXPECT_EQ(drawer.customIndexFormat, "{0}:");
  ASSERT_EQ(drawer.color.has_value(), c.tinted);
  if (c.tinted) {
    EXPECT_EQ(drawer.color->r, c.r);
    EXPECT_EQ(drawer.color->g, c.g);
    EXPECT_EQ(drawer.color->b, c.b);
    EXPECT_EQ(drawer.color->a, 255);
  }
  EXPECT_FALSE(BetterArrayDrawer("{0}:", c.r, c.g, c.b).intervaled);
}

INSTANTIATE_TEST_SUITE_P(Channels, BetterArrayDrawerColour,
                         ::testing::Values(ColourCase{10, 20, 30, true}, ColourCase{1, 1, 1, true},
                                           ColourCase{0, 200, 200, false},
                                           ColourCase{200, 0, 200, false},
                                           ColourCase{200, 200, 0, false}));

TEST(FieldDrawers, KeepWhatTheirConstructorsAreGiven) {
  const Brumel::RegexStringFieldDrawer regex("^[a-z]+$", "lower case only");
  EXPECT_EQ(regex.pattern, "^[a-z]+$");
  EXPECT_EQ(regex.helpMessage, "lower case only");
  EXPECT_EQ(Brumel::TestDrawer("probe").attributeName, "probe");
}

}  // namespace
}  // namespace utility_test

/*
 * Checks that growing a level depends on its seed alone from run to run, and that a seed which is
 * not a usable whole number ends in a usage error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/DungeonProcess.h"

namespace apptest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(GrowCommandTest, GrowsTheSameLevelFromTheSameSeed) {
  const Outcome first = RunDungeon({"grow", "--seed", "7"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, StartsWith("seed: 7\ninfo: "));
  EXPECT_THAT(first.out, HasSubstr("\n100_Room"));
  EXPECT_THAT(first.out, HasSubstr(" at (0, 0, 0) depth 100\n"));
  EXPECT_THAT(first.out, HasSubstr("\ninfo: -1\n"));
  EXPECT_THAT(first.out, HasSubstr("\npieces: "));
  EXPECT_EQ(RunDungeon({"grow", "--seed", "7"}).out, first.out);
  const Outcome other = RunDungeon({"grow", "--seed", "8"});
  EXPECT_EQ(other.status, 0);
  // The first line names the seed and would differ anyway, so only the text after it is compared.
  EXPECT_NE(other.out.substr(other.out.find('\n')), first.out.substr(first.out.find('\n')));
  EXPECT_EQ(RunDungeon({"grow"}).status, 0);
}

TEST(GrowCommandTest, ABadSeedIsBadUsage) {
  const Outcome bad = RunDungeon({"grow", "--seed", "seven"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_THAT(bad.err, HasSubstr("dungeon grow: --seed: 'seven' is not a whole number"));
  EXPECT_EQ(bad.out, "");
  // All digits, yet refused: the number is too large for 32 bits.
  EXPECT_EQ(RunDungeon({"grow", "--seed", "99999999999"}).status, 2);
}

}  // namespace
}  // namespace apptest

/*
 * Drives the `services` subcommand of the dungeon program and judges it by exit code and output.
 * The calls of one test share a temporary data folder, so a later command sees what an earlier one
 * stored, and the folder goes away with the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/DungeonProcess.h"
#include "tests/support/TempFolder.h"

namespace apptest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ServicesCommandTest : public ::testing::Test {
 protected:
  ~ServicesCommandTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Puts the data folder and the subcommand ahead of the given words, so an empty list runs plain
  // `services`.
  Outcome Services(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", folder, "services"});
    return RunDungeon(args);
  }
  std::string folder = testing_support::MakeTempFolder("dungeon-services");
};

TEST_F(ServicesCommandTest, AGoldPackCreditsOnceAndATamperedReceiptNothing) {
  const Outcome bought = Services({"buy", "kx_gold_pack_03"});
  EXPECT_EQ(bought.status, 0) << bought.err;
  EXPECT_THAT(bought.out, HasSubstr("credited kx_gold_pack_03: gold 11440"));

  const Outcome tampered = Services({"buy", "kx_gold_pack_03", "--tamper"});
  EXPECT_EQ(tampered.status, 1);
  EXPECT_THAT(tampered.out, HasSubstr("signature does not match"));
  EXPECT_THAT(tampered.out, Not(HasSubstr("credited kx_gold_pack_03")));
  EXPECT_THAT(tampered.out, Not(HasSubstr("Payload")));

  // The status comes from the data folder, where the first purchase has left its transaction and
  // the tampered one must have left none.
  const Outcome status = Services({});
  EXPECT_EQ(status.status, 0);
  EXPECT_THAT(status.out, HasSubstr("credited transaction LOCAL.0000-0001"));
  EXPECT_THAT(status.out, Not(HasSubstr("LOCAL.0000-0002")));
}

TEST_F(ServicesCommandTest, RefusalsExit1AndBadArgumentsExit2) {
  EXPECT_EQ(Services({"buy", "kx_gold_pack_01", "--answer", "cancel"}).status, 1);
  // An unknown product or answer is a usage error with exit code 2, while a cancelled purchase is
  // a valid request that was refused, with 1.
  EXPECT_EQ(Services({"buy", "kx_nothing"}).status, 2);
  EXPECT_EQ(Services({"buy", "kx_gold_pack_01", "--answer", "maybe"}).status, 2);
  const std::string file = folder + "/promo.txt";
  std::ofstream(file) << "gold|500|cons_potion_hp|100";
  const Outcome refused = Services({"promo", "kx_promo_01", file});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.out, HasSubstr("refused at part 2"));
  // Opening the file again truncates it, so this offer replaces the first. Only the second part
  // has changed, from 100 potions to 3, and that is enough for it to be paid.
  std::ofstream(file) << "gold|500|cons_potion_hp|3";
  const Outcome paid = Services({"promo", "kx_promo_01", file});
  EXPECT_EQ(paid.status, 0) << paid.out;
}

}  // namespace
}  // namespace apptest

/*
 * Checks the path of a promotion from its id to the goods it pays. PromoFile validates ids and
 * parses the downloaded text without a fixture, so those tests are plain tables. The tests of
 * PromoIAP use a fake web transport and the shop's local store: an accepted id is fetched, its
 * file becomes an offer, and the store's answer credits the contents.
 */
#include "game/services/shop/PromoIAP.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "game/core/Profile.h"
#include "game/services/shop/PromoFile.h"
#include "platform/engine/content/Settings.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace game_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct FileCase {
  std::string name;
  std::string text;
  bool ok;
  // Part of the expected message, or empty when the text is accepted.
  std::string reason;
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) {
  return out << c.name;
}

class PromoFileTable : public ::testing::TestWithParam<FileCase> {};

TEST_P(PromoFileTable, TakesAWholeFileOrNothing) {
  const PromoFile::Result result = PromoFile::Read(GetParam().text);
  EXPECT_EQ(result.ok, GetParam().ok) << result.reason;
  if (!GetParam().reason.empty()) {
    EXPECT_THAT(result.reason, HasSubstr(GetParam().reason));
  }
}

// The failing rows sit just outside the limits: gold 1 to 130000, gems 1 to 650, table items 1 to
// 99 and 4096 characters. In the last row a valid gold entry comes before a bad one, and the whole
// file is still refused.
INSTANTIATE_TEST_SUITE_P(
    Files, PromoFileTable,
    ::testing::Values(FileCase{"pack", "gold|500|gem|5|cons_potion_hp|3", true, ""},
                      FileCase{"trailing_line_break", "gold|500\n", true, ""},
                      FileCase{"table_cap", "cons_enchant_HP|99", true, ""},
                      FileCase{"over_table_cap", "cons_potion_hp|100", false, "1 to 99"},
                      FileCase{"gold_0", "gold|0", false, "gold must be 1"},
                      FileCase{"gold_over_largest_pack", "gold|130001", false, "gold must be 1"},
                      FileCase{"gems_over_largest_pack", "gem|651", false, "gems must be 1"},
                      FileCase{"odd_parts", "gold|500|gem", false, "without a quantity"},
                      FileCase{"overflow", "gold|99999999999999999999", false, "whole number"},
                      FileCase{"not_a_number", "gold|5x", false, "whole number"},
                      FileCase{"unknown_id", "../x|1", false, "no item"},
                      FileCase{"empty", "", false, "empty"},
                      FileCase{"oversize", std::string(4097, '1'), false, "over 4096"},
                      FileCase{"bad_entry_after_good", "gold|500|cons_potion_hp|0", false,
                               "1 to 99"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// The id becomes part of a web address, so path, query and escape characters are refused, as are
// capitals and the last sample with its 33 characters.
TEST(PromoFileTest, PromotionIdsArePlainNames) {
  EXPECT_TRUE(PromoFile::ValidId("kx_promo_01"));
  for (const char* bad :
       {"", "../x", "a/b", "Promo", "a?b=1", "x%2e%2e", "abcdefghijklmnopqrstuvwxyz0123456"}) {
    EXPECT_FALSE(PromoFile::ValidId(bad)) << bad;
  }
}

class PromoIAPTest : public ShopFixture {
 protected:
  // The base constructor has already started the shop. The transport is replaced before PromoIAP
  // exists, so its requests reach the fake; the service owns the fake, and web merely points to
  // it.
  PromoIAPTest() {
    auto fake = std::make_unique<services::FakeWebTransport>();
    web = fake.get();
    services::WebRequestService::Current().set_transport(std::move(fake));
    promo = engine::GameObject::Create("PromoIAP")->AddComponent<PromoIAP>();
    StepFrames(1);
  }

  static std::string Address(const std::string& id) {
    return "https://promo.example.com/dungeon/" + id + ".txt";
  }

  services::FakeWebTransport* web = nullptr;
  PromoIAP* promo = nullptr;
};

TEST_F(PromoIAPTest, AFileBuysItsOwnPromotionWithItsContents) {
  const int32_t gold = Profile::gold();
  web->AnswerOk(Address("kx_promo_01"), "gold|500|cons_potion_hp|3|forge_stone_red_01|5");
  promo->Purchase("kx_promo_01");
  // The download and the store's answer follow one another, so this takes more frames than a plain
  // purchase.
  StepFrames(6);
  EXPECT_EQ(Profile::gold() - gold, 500);
  EXPECT_EQ(Stock("cons_potion_hp"), 3);
  // The five stones are not item stock, just as with stones bought in the shop.
  EXPECT_EQ(Stock("forge_stone_red_01"), 0);
  EXPECT_THAT(Logged(), Contains("Validation on gold true"));
}

TEST_F(PromoIAPTest, TwoPromotionsInFlightEachBuyTheirOwnFile) {
  const int32_t gems = Profile::gem();
  services::WebResponse slow;
  slow.status = 200;
  slow.text = "gem|5";
  // The delay lets the second file arrive while the first is still awaited. If the two shared one
  // current id, a file could be bought under the wrong promotion.
  web->Answer(Address("kx_promo_01"), slow, 4);
  web->AnswerOk(Address("kx_promo_02"), "gem|7");
  promo->Purchase("kx_promo_01");
  promo->Purchase("kx_promo_02");
  StepFrames(10);
  // The store sells no "kx_promo_02": its file buys nothing, and kx_promo_01's
  // file buys kx_promo_01 with its own 5 gems.
  EXPECT_THAT(store->asked(), Contains("InitiatePurchase kx_promo_01"));
  // Exactly 5, so the 7 gems of the other file were neither paid nor added.
  EXPECT_EQ(Profile::gem() - gems, 5);
}

TEST_F(PromoIAPTest, RefusesBadIdsAndPlainAddressesWithoutFetching) {
  promo->Purchase("../x");
  // Frames are stepped before looking, so that a request sent late would be noticed too.
  StepFrames(2);
  EXPECT_TRUE(web->requested().empty());
  setenv("DUNGEON_SETTING_PROMO_URL", "http://promo.example.com/{0}.txt", 1);
  // The settings must be reset after each change of the variable for the new value to be used.
  engine::Settings::ResetForTests();
  promo->Purchase("kx_promo_01");
  // The variable goes before any frame is stepped, so the warning depends on Purchase checking the
  // address during the call itself.
  unsetenv("DUNGEON_SETTING_PROMO_URL");
  engine::Settings::ResetForTests();
  StepFrames(2);
  EXPECT_TRUE(web->requested().empty());
  EXPECT_THAT(Warnings(), Contains(HasSubstr("not https")));
}

}  // namespace
}  // namespace game_test

/*
 * Runs purchases through the shop against a scripted local store and checks what is credited,
 * saved, shown and left pending. An offer's goods are placed in the shop's fields or chosen
 * through Profile, the store answers while frames are stepped, and the shop then pays and
 * completes the purchase. The table covers the outcomes of single purchases; the later tests cover
 * slow answers, restarts and a missing network. Reboot replaces the store and shop pointers, so
 * they must be read again from the fixture afterwards.
 */
#include "game/services/shop/IAP.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "tests/game/services/shop/ShopFixture.h"
#include "utility/iap/IAPManager.h"

namespace game_test {
namespace {

using Answer = services::LocalStore::Answer;
using Currency = ItemCost::CURRENCY_TYPE;
using engine::PlayerPrefs;
using ::testing::Contains;
using ::testing::HasSubstr;

// Members left out default to no credit, a hidden popup, nothing pending and no warning. The three
// amounts are changes caused by run, not final balances.
struct PurchaseCase {
  std::string name;
  // Takes the fixture because the rows are built before a fixture exists; the test passes itself
  // in.
  std::function<void(ShopFixture&)> run;
  int32_t gold = 0;
  int32_t gems = 0;
  int32_t potions = 0;
  // The popup's title at the end ("" when it is hidden).
  std::string popup;
  // Purchases the store still holds for the game.
  size_t pending = 0;
  std::string warning;
};

std::ostream& operator<<(std::ostream& out, const PurchaseCase& c) {
  return out << c.name;
}

class PurchaseTable : public ShopFixture, public ::testing::WithParamInterface<PurchaseCase> {};

// Packs count from 0 here, so pack 2 is the third gold pack.
void BuyGoldPack(int32_t pack) {
  Profile::BuyIAPItem(Currency::Gold, pack, "");
}

TEST_P(PurchaseTable, CreditsOnlyVerifiedPurchasesOncePerTransaction) {
  const PurchaseCase& c = GetParam();
  // The balances are taken before run, as a new player may already own gold and gems.
  const int32_t gold = Profile::gold();
  const int32_t gems = Profile::gem();
  GetParam().run(*this);
  // The store answers during later frames, so nothing can be judged directly after run.
  StepFrames(3);
  EXPECT_EQ(Profile::gold() - gold, c.gold);
  // SavedGold reads a missing key as -1, so rows without a credit also need a stored balance.
  EXPECT_EQ(SavedGold() - gold, c.gold) << "the credit is on the disk";
  EXPECT_EQ(Profile::gem() - gems, c.gems);
  EXPECT_EQ(Stock("cons_potion_hp"), c.potions);
  // The row holds a text key; the title on screen is its translation.
  EXPECT_EQ(Title(), c.popup.empty() ? "" : Localization::Get(c.popup));
  EXPECT_EQ(store->pending().size(), c.pending);
  if (!c.warning.empty()) {
    EXPECT_THAT(Warnings(), Contains(HasSubstr(c.warning)));
  }
  // The goods of an offer must be gone after success, cancel and failure alike, or the next
  // purchase would pay them too.
  EXPECT_EQ(shop->goldAmount, 0);
  EXPECT_TRUE(shop->consumables.empty());
}

// The numbers after each lambda are gold, gems and potions, followed by the popup, the pending
// count and the warning. A purchase that fails its check stays pending (1), while a cancelled or
// declined one leaves nothing behind (0).
INSTANTIATE_TEST_SUITE_P(
    LocalStore, PurchaseTable,
    ::testing::Values(
        PurchaseCase{"pack_2", [](ShopFixture&) { BuyGoldPack(2); }, 11000, 0, 0,
                     "STR_IAP_SUCCESS_TITLE", 0, ""},
        PurchaseCase{"gems_and_starter_pack",
                     [](ShopFixture& f) {
                       Profile::BuyIAPItem(Currency::Gem, 0, "");
                       // The first purchase has to finish here, because an offer made while
                       // another waits is refused.
                       f.StepFrames(3);
                       Profile::BuyStarterPack();
                     },
                     2000, 20, 5, "STR_IAP_SUCCESS_TITLE", 0, ""},
        PurchaseCase{"cancel",
                     [](ShopFixture& f) {
                       // Cancelling closes the popup without a message, whereas a declined payment
                       // shows the failure title.
                       f.store->Script(Answer::Cancelled);
                       BuyGoldPack(2);
                     },
                     0, 0, 0, "", 0, ""},
        PurchaseCase{"declined",
                     [](ShopFixture& f) {
                       f.store->Script(Answer::Declined);
                       BuyGoldPack(2);
                     },
                     0, 0, 0, "STR_IAP_FAIL_TITLE", 0, ""},
        PurchaseCase{"one_changed_byte",
                     [](ShopFixture& f) {
                       // A purchase whose signature fails is neither paid nor completed, so the
                       // store keeps it.
                       f.store->Script(Answer::Tampered);
                       BuyGoldPack(2);
                     },
                     0, 0, 0, "STR_IAP_TITLE", 1,
                     "transaction LOCAL.0000-0001: the signature does not match"},
        PurchaseCase{"not_purchased",
                     [](ShopFixture& f) {
                       f.store->Script(Answer::NotPurchased);
                       BuyGoldPack(2);
                     },
                     0, 0, 0, "STR_IAP_TITLE", 1, "the purchase is not paid"},
        PurchaseCase{"duplicate",
                     [](ShopFixture& f) {
                       // The same transaction arrives twice: the first pays 11000, the second adds
                       // a warning and no gold, and both leave the store.
                       f.store->Script(Answer::Duplicate);
                       BuyGoldPack(2);
                     },
                     11000, 0, 0, "STR_IAP_SUCCESS_TITLE", 0, "was credited before"},
        PurchaseCase{"unknown_product", [](ShopFixture& f) { f.shop->BuyProduct("kx_none"); }, 0, 0,
                     0, "STR_IAP_FAIL_TITLE", 0, ""},
        PurchaseCase{"quantity_0",
                     [](ShopFixture& f) { EXPECT_FALSE(f.shop->Purchased("kx_gold_pack_03", 0)); },
                     0, 0, 0, "", 0, ""},
        // A failed starter pack leaves nothing armed for the gold card after it.
        PurchaseCase{"failed_starter_pack_then_card",
                     [](ShopFixture& f) {
                       f.store->Script(Answer::Declined);
                       Profile::BuyStarterPack();
                       f.StepFrames(3);
                       // Goods are armed by setting the field before BuyProduct. The credit is
                       // exactly these 5250 and no potions, which shows that the starter pack's
                       // goods were cleared.
                       f.shop->goldAmount = 5250;
                       f.shop->BuyProduct("kx_gold_pack_02");
                     },
                     5250, 0, 0, "STR_IAP_SUCCESS_TITLE", 0, ""},
        PurchaseCase{"unasked_purchase",
                     [](ShopFixture& f) { f.store->DeliverUnasked("kx_gems_pack_02"); }, 0, 26, 0,
                     "", 0, ""},
        PurchaseCase{"unasked_without_goods",
                     [](ShopFixture& f) { f.store->DeliverUnasked("kx_promo_01"); }, 0, 0, 0, "", 1,
                     "no goods known for kx_promo_01, transaction LOCAL.0000-0001"}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; });

class IAPTest : public ShopFixture {};

TEST_F(IAPTest, ALateAnswerPaysItsOwnGoodsAndTheNextOfferIsRefusedMeanwhile) {
  const int32_t gold = Profile::gold();
  // The answer is due after 30 seconds: at 26 the purchase is still open, and 5 more seconds bring
  // it in.
  store->SetAnswerDelay(30.0);
  BuyGoldPack(2);
  StepSeconds(26.0);
  // Armed and refused at once while the first purchase waits.
  shop->gemAmount = 650;
  shop->BuyProduct("kx_gems_pack_06");
  EXPECT_EQ(Title(), Localization::Get("STR_IAP_FAIL_TITLE"));
  // The refusal clears the second offer at once, so its 650 gems cannot be paid by the first
  // purchase's late answer.
  EXPECT_EQ(shop->gemAmount, 0);
  StepSeconds(5.0);
  EXPECT_EQ(Profile::gold() - gold, 11000);
  EXPECT_EQ(Profile::gem(), Constants::START_GEM_AMOUNT);
}

TEST_F(IAPTest, ACreditSurvivesARestartAndTheSamePurchaseHandedInAgainPaysNothing) {
  const int32_t gold = Profile::gold();
  // The store loses the completion, so the paid purchase stays pending and is handed in again
  // after the restart.
  store->ForgetCompletions();
  BuyGoldPack(2);
  StepFrames(3);
  ASSERT_EQ(store->pending().size(), 1u);
  // The balance and the record of the credited transaction must both come back from the disk; with
  // the balance alone, the purchase would be paid twice.
  Reboot();
  StepFrames(3);
  EXPECT_EQ(Profile::gold() - gold, 11000);
  EXPECT_TRUE(store->pending().empty()) << "completed at the next start";
  EXPECT_THAT(Warnings(), Contains(HasSubstr("was credited before")));
}

TEST_F(IAPTest, APurchaseFromAnEarlierRunIsPaidWithTheGoodsItsOfferTook) {
  const int32_t gold = Profile::gold();
  // No answer comes in this run, so the goods can be paid later only if the offer was saved with
  // the purchase.
  store->Script(Answer::Silent);
  shop->goldAmount = 500;
  // Three kinds of goods that are kept in three places: item stock, wallet and an "Owned" mark.
  shop->consumables = {{"cons_potion_hp", 3}, {"forge_stone_red_01", 2}, {"acc_hp", 1}};
  shop->BuyProduct("kx_promo_01");
  StepFrames(3);
  Reboot();
  const int32_t stones = Profile::material()[0];
  // Without a saved offer the same delivery finds no goods and stays pending, as the table's last
  // row shows.
  store->DeliverUnasked("kx_promo_01");
  StepFrames(3);
  EXPECT_EQ(Profile::gold() - gold, 500);
  EXPECT_EQ(Stock("cons_potion_hp"), 3);
  EXPECT_EQ(Profile::material()[0] - stones, 2) << "forge stones go to the wallet";
  EXPECT_EQ(Stock("forge_stone_red_01"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("acc_hp", ""), "Owned");
  EXPECT_TRUE(store->pending().empty());
}

TEST_F(IAPTest, TheStarterPackIsMarkedBoughtByItsKeyAndOfferedNoMore) {
  Profile::BuyStarterPack();
  StepFrames(3);
  EXPECT_EQ(PlayerPrefs::GetInt(Constants::IAP_STARTERPACK_SAVE, 0), 1);
  // The number of store requests must not grow, which shows that the second call stops before
  // reaching the store.
  const size_t asked = store->asked().size();
  Profile::BuyStarterPack();
  StepFrames(3);
  EXPECT_EQ(store->asked().size(), asked);
}

TEST_F(IAPTest, WithoutNetworkTheShopStartsButEveryPurchaseFails) {
  // The fixture has already booted with a network, so the state is changed between a fresh restart
  // and the next boot.
  Restart();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Boot();
  EXPECT_TRUE(shop->ableToBuy);
  EXPECT_FALSE(IAP::GetPrice("kx_gold_pack_01"));
  BuyGoldPack(0);
  // No frame is stepped before this check: the failure shows immediately.
  EXPECT_EQ(Title(), Localization::Get("STR_IAP_FAIL_TITLE"));
}

TEST_F(IAPTest, PricesComeFromTheStore) {
  EXPECT_EQ(IAP::GetPrice("kx_gold_pack_01"), "$0.99");
  // An unknown product gives an empty result, not an empty price text.
  EXPECT_FALSE(IAP::GetPrice("kx_other"));
}

}  // namespace
}  // namespace game_test

/*
 * Tests the local store from listing products to confirming purchases, with a listener that writes
 * down what it is told. The fixture scripts prices, Start initializes the store with a small
 * catalogue, and a purchase is then answered through the listener on a later frame. Products go by
 * two ids: the game's own, such as "gold_01", and the one of the chosen store, such as
 * "gold.pack.1". The game's id is used in calls and reports, the store's id in prices and signed
 * receipts.
 */
#include "platform/services/store/LocalStore.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/content/Settings.h"
#include "platform/services/store/ReceiptSignature.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using services::LocalStore;
using services::Product;
using services::ProductType;
using services::PurchaseFailureReason;
using services::PurchaseProcessingResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records what the store tells the game, and answers purchases as scripted.
class RecordingListener : public services::StoreListener {
 public:
  void OnInitialized() override { told.push_back("initialized"); }
  void OnInitializeFailed(services::InitializationFailureReason reason) override {
    told.push_back(std::string("init failed ") + services::ToString(reason));
  }
  // Keeps a copy of the product as it is during the callback. The store drops the receipt of a
  // consumable once Complete is returned, so looking the product up afterwards would no longer
  // find it.
  PurchaseProcessingResult ProcessPurchase(const Product& product) override {
    told.push_back("paid " + product.id);
    purchases.push_back(product);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    told.push_back("failed " + product.id + " " + services::ToString(reason));
  }

  // What the next purchases are answered with. Set it to Pending before the frame that delivers
  // the purchase to keep that purchase open.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<std::string> told;
  std::vector<Product> purchases;
};

class LocalStoreTest : public testing_support::RuntimeFixture {
 protected:
  LocalStoreTest() {
    // Prices go by the store's id, not the game's. A product without an entry here, such as
    // "gold.pack.2", is listed at "$0.99".
    store.SetPrice("gold.pack.1", {"1,99 €", 1.99, "Gold pack", "A pile of gold", "EUR"});
    store.SetUnlisted("gold.pack.9");
  }

  // Anything scripted for initialization has to be set before this call. The store name picks one
  // id per product, so "gold_01" becomes "gold.pack.1" and its "AmazonApps" id is not used.
  void Start() {
    store.Initialize(&listener, "GooglePlay",
                     {{"gold_01",
                       ProductType::Consumable,
                       {{"GooglePlay", "gold.pack.1"}, {"AmazonApps", "amazon.gold.1"}}},
                      {"gold_02", ProductType::Consumable, {{"GooglePlay", "gold.pack.2"}}},
                      {"gold_09", ProductType::Consumable, {{"GooglePlay", "gold.pack.9"}}},
                      {"no_ads", ProductType::NonConsumable, {{"GooglePlay", "no.ads"}}}});
    StepFrames(1);
  }

  LocalStore store;
  RecordingListener listener;
};

TEST_F(LocalStoreTest, ListsTheProductsOfItsStoreWithTheirPrices) {
  Start();
  EXPECT_THAT(listener.told, ElementsAre("initialized"));
  // Four products are asked for and three are listed: "gold_09" maps to the unlisted "gold.pack.9"
  // and cannot be found.
  ASSERT_EQ(store.all().size(), 3u);
  const Product* gold = store.WithID("gold_01");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->storeSpecificId, "gold.pack.1");
  EXPECT_EQ(gold->metadata.localizedPriceString, "1,99 €");
  EXPECT_EQ(gold->metadata.isoCurrencyCode, "EUR");
  EXPECT_EQ(store.WithID("gold_02")->metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(store.WithID("gold_09"), nullptr);
}

TEST_F(LocalStoreTest, AnswersOnlyAfterTheCall) {
  store.Initialize(&listener, "GooglePlay", {});
  EXPECT_THAT(listener.told, IsEmpty());
  EXPECT_EQ(store.WithID("gold_01"), nullptr);
  StepFrames(1);
  // No frame is stepped after this call, so the check below shows that nothing is reported from
  // inside InitiatePurchase.
  store.InitiatePurchase("gold_01");
  EXPECT_THAT(listener.told, ElementsAre("initialized"));
}

TEST_F(LocalStoreTest, APaidPurchaseCarriesAReceiptTheGameCanVerify) {
  Start();
  store.InitiatePurchase("gold_01");
  StepFrames(1);
  ASSERT_THAT(listener.told, ElementsAre("initialized", "paid gold_01"));
  // Refers into the listener's vector, so no further purchase may be recorded while it is in use.
  const Product& paid = listener.purchases.at(0);
  ASSERT_TRUE(paid.hasReceipt);
  const auto receipt = nlohmann::json::parse(paid.receipt);
  EXPECT_EQ(receipt.at("Store"), "GooglePlay");
  EXPECT_EQ(receipt.at("TransactionID"), paid.transactionID);
  // The payload is JSON stored as a string inside the receipt, and its "json" field is a string
  // once more. The signature covers that inner text byte for byte, so it is verified as it stands
  // and never written out again from the parsed object.
  const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
  const std::string json = payload.at("json");
  const std::string signature = payload.at("signature");
  const auto purchase = nlohmann::json::parse(json);
  EXPECT_EQ(purchase.at("productId"), "gold.pack.1");
  EXPECT_EQ(purchase.at("purchaseState"), 0);
  EXPECT_TRUE(purchase.at("purchaseTime").is_number_integer());
  EXPECT_FALSE(purchase.at("purchaseToken").get<std::string>().empty());

  const std::string publicKey = engine::Settings::GetString("store_receipt_public_key", "");
  EXPECT_TRUE(services::ReceiptSignature::Verify(publicKey, json, signature));
  std::string changed = json;
  // Offset 10 is the last character of "gold.pack.1", so the text now names "gold.pack.2" at the
  // same length and the old signature must not fit it.
  changed[changed.find("gold.pack.1") + 10] = '2';
  EXPECT_FALSE(services::ReceiptSignature::Verify(publicKey, changed, signature));
  // A completed consumable can be bought again.
  EXPECT_FALSE(store.WithID("gold_01")->hasReceipt);
}

TEST_F(LocalStoreTest, ScriptedFailures) {
  Start();
  store.Script(LocalStore::Answer::Cancelled);
  store.Script(LocalStore::Answer::Unavailable);
  store.Script(LocalStore::Answer::Declined);
  // The scripted answers are used up one per purchase, in the order they were added. The fourth
  // purchase has no script and fails because its product is not listed.
  for (int i = 0; i < 3; ++i) store.InitiatePurchase("gold_02");
  store.InitiatePurchase("gold_09");
  StepFrames(1);
  EXPECT_THAT(listener.told,
              ElementsAre("initialized", "failed gold_02 UserCancelled",
                          "failed gold_02 PurchasingUnavailable", "failed gold_02 PaymentDeclined",
                          "failed gold_09 ProductUnavailable"));
  EXPECT_TRUE(listener.purchases.empty());
}

TEST_F(LocalStoreTest, APendingPurchaseStaysUntilConfirmed) {
  Start();
  // Pending means the game has not yet handed over the goods, so the store must hold on to the
  // purchase.
  listener.answer = PurchaseProcessingResult::Pending;
  store.InitiatePurchase("no_ads");
  StepFrames(1);
  EXPECT_THAT(store.pending(), ElementsAre("no_ads"));
  // A second attempt while the first is open fails and does not reach ProcessPurchase, which is
  // why processed() holds one entry at the end.
  store.InitiatePurchase("no_ads");
  StepFrames(1);
  EXPECT_EQ(listener.told.back(), "failed no_ads ExistingPurchasePending");
  store.ConfirmPendingPurchase("no_ads");
  // Confirming takes effect at once, with no frame stepped in between.
  EXPECT_THAT(store.pending(), IsEmpty());
  // A non-consumable keeps its receipt: it is owned.
  EXPECT_TRUE(store.WithID("no_ads")->hasReceipt);
  EXPECT_THAT(store.processed(), ElementsAre(PurchaseProcessingResult::Pending));
}

TEST_F(LocalStoreTest, AFailedStartIsReported) {
  // Has to come before Start, whose Initialize call gives the failure; no product is listed
  // afterwards.
  store.FailInitialization(services::InitializationFailureReason::AppNotKnown);
  Start();
  EXPECT_THAT(listener.told, ElementsAre("init failed AppNotKnown"));
  EXPECT_EQ(store.WithID("gold_01"), nullptr);
}

}  // namespace

/*
 * Plays a whole store inside the process: it lists products, answers purchases from a script,
 * signs receipts and keeps unfinished purchases on disk. Requests queue their answers on answers_,
 * so the listener hears back on a later turn of the main loop. A paid purchase runs through
 * Deliver, which numbers and signs it, then Hand, which passes it to the listener and acts on the
 * result. pending_ and kept_ change together, and SaveKept mirrors kept_ to the file. Initialize
 * has to come first, since it sets the listener and the product list.
 */
#include "platform/services/store/LocalStore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/DateTime.h"
#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/store/ReceiptSignature.h"

namespace services {

StoreService& StoreService::Current() {
  return CurrentService<StoreService, LocalStore>();
}

void StoreService::Install(std::unique_ptr<StoreService> service) {
  InstallService<StoreService>(std::move(service));
}

const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // A value outside the enumerators falls past the switch to this return, so the caller still gets
  // a usable string.
  return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

namespace {

// Milliseconds since 1 January 1970 (UTC), as stores stamp purchases.
int64_t UnixMilliseconds(const base::DateTime& utc) {
  // The constant is the tick count at the epoch. With 10,000 ticks to a millisecond, a time
  // 10,000,000 ticks later gives 1000.
  constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  return (utc.Ticks() - kUnixEpochTicks) / 10'000;
}

// Splits the counter into two groups of at least four digits: order 1 gives "LOCAL.0000-0001" and
// order 12345 gives "LOCAL.0001-2345". Even the largest int64_t fits in the 32 bytes.
std::string OrderNumber(int64_t order) {
  char text[32];
  std::snprintf(text, sizeof text, "LOCAL.%04lld-%04lld", static_cast<long long>(order / 10000),
                static_cast<long long>(order % 10000));
  return text;
}

}  // namespace

std::string LocalStore::PendingFile() {
  return engine::Application::persistentDataPath() + "/store.json";
}

// Replaces kept_ and pending_ with what the file holds; both end up empty when it is absent or is
// not a JSON object.
void LocalStore::LoadKept() {
  kept_.clear();
  pending_.clear();
  std::ifstream in(PendingFile(), std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // The false argument makes a syntax error yield a discarded value rather than an exception. That
  // value is not an object, so the next check covers it.
  const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
  if (!file.is_object()) {
    engine::Debug::LogError("LocalStore: \"" + PendingFile() + "\" is not a store's file; ignored");
    return;
  }
  if (file.contains("orders") && file["orders"].is_number_integer()) {
    // The larger number wins, so a counter already ahead in memory does not fall back and issue an
    // order id twice.
    orders_ = std::max(orders_, file["orders"].get<int64_t>());
  }
  if (!file.contains("pending") || !file["pending"].is_array()) return;
  for (const nlohmann::json& entry : file["pending"]) {
    if (!entry.is_object()) continue;
    Kept purchase{entry.value("productId", ""), entry.value("transactionID", ""),
                  entry.value("receipt", "")};
    if (purchase.productId.empty()) continue;
    pending_.push_back(purchase.productId);
    kept_.push_back(std::move(purchase));
  }
}

void LocalStore::SaveKept() const {
  nlohmann::json pending = nlohmann::json::array();
  for (const Kept& purchase : kept_) {
    pending.push_back({{"productId", purchase.productId},
                       {"transactionID", purchase.transactionID},
                       {"receipt", purchase.receipt}});
  }
  const nlohmann::json file = {{"orders", orders_}, {"pending", pending}};
  // Written aside and renamed over, so a crash leaves the old file or the new.
  const std::string path = PendingFile();
  const std::string temporary = path + ".tmp";
  engine::Application::EnsurePersistentDataPath();
  {
    // The inner block closes the stream before the rename. A failed flush returns early and leaves
    // the previous file in place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << file.dump(2) << '\n';
    if (!out.flush()) {
      engine::Debug::LogError("LocalStore: cannot write \"" + temporary + "\"");
      return;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    engine::Debug::LogError("LocalStore: cannot replace \"" + path + "\"");
  }
}

void LocalStore::Initialize(StoreListener* listener, const std::string& storeName,
                            const std::vector<ProductRegistration>& products) {
  asked_.push_back("Initialize " + storeName);
  listener_ = listener;
  storeName_ = storeName;
  initialized_ = false;
  LoadKept();
  products_.clear();
  for (const ProductRegistration& registration : products) {
    const auto it = registration.storeIds.find(storeName);
    // Falls back to the registered id when this store has no entry or an empty one: "coins" with
    // {"GooglePlay": "coins_1"} is sold as "coins_1" there and as "coins" in a store without an
    // entry.
    const std::string storeId =
        it == registration.storeIds.end() || it->second.empty() ? registration.id : it->second;
    if (std::find(unlisted_.begin(), unlisted_.end(), storeId) != unlisted_.end()) continue;
    Product product;
    product.id = registration.id;
    product.storeSpecificId = storeId;
    product.type = registration.type;
    const auto price = prices_.find(storeId);
    product.metadata = price != prices_.end()
                           ? price->second
                           : ProductMetadata{"$0.99", 0.99, registration.id, "", "USD"};
    product.availableToPurchase = true;
    products_.push_back(std::move(product));
  }
  // The outcome is settled now, not when the answer runs, and a scripted failure wins over being
  // offline. initFailure_ is not cleared, so it fails later calls too.
  std::optional<InitializationFailureReason> failure = initFailure_;
  if (!failure &&
      engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    failure = InitializationFailureReason::PurchasingUnavailable;
  }
  answers_.Answer([this, failure] {
    if (listener_ == nullptr) return;
    if (failure) {
      listener_->OnInitializeFailed(*failure);
      return;
    }
    // Set before the callback so that the listener can already look products up with WithID inside
    // OnInitialized.
    initialized_ = true;
    listener_->OnInitialized();
    // What an earlier run left pending comes again, as a live store hands out
    // unfinished purchases at every start.
    const std::vector<Kept> earlier = kept_;
    // The loop runs over the copy because its body erases from kept_ and Hand may append to it.
    for (const Kept& purchase : earlier) {
      Product* product = Find(purchase.productId);
      // A purchase whose product is not listed this time stays in kept_ and waits for a later
      // start.
      if (product == nullptr) continue;
      // The purchase leaves both lists before Hand, which stores one only if its product is not
      // pending yet. A Pending answer puts it back; a Complete answer leaves it out.
      pending_.erase(std::find(pending_.begin(), pending_.end(), purchase.productId));
      kept_.erase(std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.transactionID == purchase.transactionID;
      }));
      Hand(*product, purchase);
    }
    // Brings the file in line once the loop is over, so purchases answered with Complete are not
    // delivered at the next start.
    if (!earlier.empty()) SaveKept();
  });
}

// Accepts either the registered key or the store's own id. The pointer leads into products_, so
// the next Initialize makes it invalid.
Product* LocalStore::Find(const std::string& productId) {
  for (Product& product : products_) {
    if (product.id == productId || product.storeSpecificId == productId) return &product;
  }
  return nullptr;
}

const Product* LocalStore::WithID(const std::string& productId) const {
  if (!initialized_) return nullptr;
  return const_cast<LocalStore*>(this)->Find(productId);
}

void LocalStore::SetPrice(const std::string& storeSpecificId, ProductMetadata metadata) {
  prices_[storeSpecificId] = std::move(metadata);
}

// Takes the scripted answer and the network state at the call, but checks the product only when
// the answer runs. A script entry is therefore used up even if another failure is reported: a
// scripted Cancelled for a product still pending ends as ExistingPurchasePending.
void LocalStore::InitiatePurchase(const std::string& productId) {
  asked_.push_back("InitiatePurchase " + productId);
  const Answer answer = script_.empty() ? Answer::Paid : script_.front();
  if (!script_.empty()) script_.pop_front();
  if (answer == Answer::Silent) return;
  const bool offline =
      engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
  answers_.AnswerAfter(answerDelay_, [this, productId, answer, offline] {
    if (listener_ == nullptr) return;
    Product* product = initialized_ ? Find(productId) : nullptr;
    // Lets a failure carry the id that was asked for when no listed product matches it.
    Product unknown;
    unknown.id = productId;
    unknown.storeSpecificId = productId;
    if (offline) {
      listener_->OnPurchaseFailed(product ? *product : unknown,
                                  PurchaseFailureReason::PurchasingUnavailable);
      return;
    }
    if (product == nullptr || !product->availableToPurchase) {
      listener_->OnPurchaseFailed(product ? *product : unknown,
                                  PurchaseFailureReason::ProductUnavailable);
      return;
    }
    if (std::find(pending_.begin(), pending_.end(), product->id) != pending_.end()) {
      listener_->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
      return;
    }
    // Only consumables can be bought repeatedly. For the other types a receipt from this session
    // means the product is already owned.
    if (product->type != ProductType::Consumable && product->hasReceipt) {
      listener_->OnPurchaseFailed(*product, PurchaseFailureReason::DuplicateTransaction);
      return;
    }
    switch (answer) {
      case Answer::Cancelled:
        listener_->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
        return;
      case Answer::Unavailable:
        listener_->OnPurchaseFailed(*product, PurchaseFailureReason::PurchasingUnavailable);
        return;
      case Answer::Declined:
        listener_->OnPurchaseFailed(*product, PurchaseFailureReason::PaymentDeclined);
        return;
      // Paid, NotPurchased, Tampered and Duplicate all reach the listener as purchases; they
      // differ only in the receipt or in how often it comes.
      default:
        Deliver(product->id, answer);
        return;
    }
  });
}

// Bypasses the script and the pending and ownership checks. If no listener is set, the store is
// not initialized or the product is unlisted when the answer runs, nothing is delivered or
// reported.
void LocalStore::DeliverUnasked(const std::string& productId) {
  answers_.Answer([this, productId] {
    if (listener_ != nullptr && initialized_ && Find(productId) != nullptr) {
      Deliver(productId, Answer::Paid);
    }
  });
}

// Callers must have checked that the product is listed and a listener is set, as neither is tested
// here.
void LocalStore::Deliver(const std::string& productId, Answer answer) {
  Product* product = Find(productId);
  const std::string orderId = OrderNumber(++orders_);
  const Kept purchase{product->id, orderId,
                      MakeReceipt(*product, orderId, answer == Answer::NotPurchased ? 1 : 0,
                                  answer == Answer::Tampered)};
  // Stores the raised order counter before the listener sees the purchase, so a restart after a
  // crash in the callback continues with a new number.
  SaveKept();
  Hand(*product, purchase);
  if (answer == Answer::Duplicate) {
    // The captured copy repeats the same transaction id and receipt, which lets a listener
    // recognise the repeat. The product is looked up again because the list may have been rebuilt
    // meanwhile.
    answers_.Answer([this, purchase] {
      if (Product* again = listener_ != nullptr ? Find(purchase.productId) : nullptr) {
        Hand(*again, purchase);
      }
    });
  }
}

// Gives one purchase to the listener and files the result. The purchase must not refer to an
// element of kept_, since that list can change during the callback; callers pass their own copies.
void LocalStore::Hand(Product& product, const Kept& purchase) {
  product.transactionID = purchase.transactionID;
  product.receipt = purchase.receipt;
  product.hasReceipt = true;
  // Both copies are taken first because the callback may run Initialize, which would leave the
  // product reference dangling.
  const Product delivered = product;
  const std::string productId = product.id;
  PurchaseProcessingResult result = listener_->ProcessPurchase(delivered);
  // Records the listener's real answer, before forgetCompletions_ can turn it into Pending.
  processed_.push_back(result);
  if (forgetCompletions_) result = PurchaseProcessingResult::Pending;
  // The listener may have started a store again; look the product up anew.
  Product* now = Find(productId);
  if (now == nullptr) return;
  if (result == PurchaseProcessingResult::Pending) {
    // A product that is already pending is not added again, so a duplicate delivery leaves a
    // single entry to confirm.
    if (std::find(pending_.begin(), pending_.end(), productId) == pending_.end()) {
      pending_.push_back(productId);
      kept_.push_back(purchase);
      SaveKept();
    }
  } else if (now->type == ProductType::Consumable) {
    // A completed consumable is used up: it can be bought again.
    now->hasReceipt = false;
    now->receipt.clear();
  }
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  asked_.push_back("ConfirmPendingPurchase " + productId);
  // pending_ holds registered keys, so a store-specific id finds nothing here. A product that is
  // not pending is ignored, though the request still shows up in asked_.
  const auto it = std::find(pending_.begin(), pending_.end(), productId);
  if (it == pending_.end()) return;
  pending_.erase(it);
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                             [&](const Kept& k) { return k.productId == productId; }),
              kept_.end());
  SaveKept();
  Product* product = Find(productId);
  // A non-consumable keeps its receipt, and that is what makes a later purchase fail as
  // DuplicateTransaction.
  if (product != nullptr && product->type == ProductType::Consumable) {
    product->hasReceipt = false;
    product->receipt.clear();
  }
}

std::string LocalStore::MakeReceipt(const Product& product, const std::string& orderId,
                                    int32_t purchaseState, bool tamper) const {
  const nlohmann::json purchase = {{"orderId", orderId},
                                   {"packageName", engine::Application::identifier()},
                                   {"productId", product.storeSpecificId},
                                   {"purchaseTime", UnixMilliseconds(base::DateTime::UtcNow())},
                                   {"purchaseState", purchaseState},
                                   {"purchaseToken", "token." + orderId}};
  // The text is fixed here once, because the signature covers these exact bytes; serialising the
  // object again elsewhere could change them.
  const std::string json = purchase.dump();
  std::optional<std::string> signature =
      ReceiptSignature::Sign(engine::Settings::GetString("store_receipt_private_key", ""), json);
  if (!signature) {
    engine::Debug::LogError(
        "LocalStore: the setting \"store_receipt_private_key\" is not a base64 Ed25519 key; "
        "receipts go unsigned");
    signature = "";
  }
  std::string data = json;
  // A changed byte after signing: the product id's last letter.
  if (tamper) {
    // Flipping the lowest bit turns a final 'd' into 'e', for example. The length stays the same,
    // but the signature no longer matches.
    const size_t at = data.find(product.storeSpecificId);
    if (at != std::string::npos) data[at + product.storeSpecificId.size() - 1] ^= 1;
  }
  // The purchase data goes in as a string, not as a nested object, so its signed bytes survive
  // parsing. The payload is in turn a string inside the receipt, and a reader parses three levels.
  const nlohmann::json payload = {{"json", data}, {"signature", *signature}};
  const nlohmann::json receipt = {
      {"Store", storeName_}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

}  // namespace services

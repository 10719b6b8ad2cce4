#include "platform/services/store/LocalStore.h"

#include <algorithm>
#include <cstdio>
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
  constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  return (utc.Ticks() - kUnixEpochTicks) / 10'000;
}

std::string OrderNumber(int64_t order) {
  char text[32];
  std::snprintf(text, sizeof text, "LOCAL.%04lld-%04lld", static_cast<long long>(order / 10000),
                static_cast<long long>(order % 10000));
  return text;
}

}  // namespace

void LocalStore::Initialize(StoreListener* listener, const std::string& storeName,
                            const std::vector<ProductRegistration>& products) {
  asked_.push_back("Initialize " + storeName);
  listener_ = listener;
  storeName_ = storeName;
  initialized_ = false;
  products_.clear();
  for (const ProductRegistration& registration : products) {
    const auto it = registration.storeIds.find(storeName);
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
  const std::optional<InitializationFailureReason> failure = initFailure_;
  answers_.Answer([this, failure] {
    if (listener_ == nullptr) return;
    if (failure) {
      listener_->OnInitializeFailed(*failure);
      return;
    }
    initialized_ = true;
    listener_->OnInitialized();
  });
}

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

void LocalStore::InitiatePurchase(const std::string& productId) {
  asked_.push_back("InitiatePurchase " + productId);
  const Answer answer = script_.empty() ? Answer::Paid : script_.front();
  if (!script_.empty()) script_.pop_front();
  answers_.Answer([this, productId, answer] {
    if (listener_ == nullptr) return;
    Product* product = initialized_ ? Find(productId) : nullptr;
    Product unknown;
    unknown.id = productId;
    unknown.storeSpecificId = productId;
    if (product == nullptr || !product->availableToPurchase) {
      listener_->OnPurchaseFailed(product ? *product : unknown,
                                  PurchaseFailureReason::ProductUnavailable);
      return;
    }
    if (std::find(pending_.begin(), pending_.end(), product->id) != pending_.end()) {
      listener_->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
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
      case Answer::Paid:
        Deliver(product->id);
        return;
    }
  });
}

void LocalStore::Deliver(const std::string& productId) {
  Product* product = Find(productId);
  const std::string orderId = OrderNumber(++orders_);
  product->transactionID = orderId;
  product->receipt = MakeReceipt(*product, orderId);
  product->hasReceipt = true;
  const Product delivered = *product;
  const PurchaseProcessingResult result = listener_->ProcessPurchase(delivered);
  processed_.push_back(result);
  // The listener may have started a store again; look the product up anew.
  product = Find(productId);
  if (product == nullptr) return;
  if (result == PurchaseProcessingResult::Pending) {
    pending_.push_back(productId);
  } else if (product->type == ProductType::Consumable) {
    // A completed consumable is used up: it can be bought again.
    product->hasReceipt = false;
    product->receipt.clear();
  }
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  asked_.push_back("ConfirmPendingPurchase " + productId);
  const auto it = std::find(pending_.begin(), pending_.end(), productId);
  if (it == pending_.end()) return;
  pending_.erase(it);
  Product* product = Find(productId);
  if (product != nullptr && product->type == ProductType::Consumable) {
    product->hasReceipt = false;
    product->receipt.clear();
  }
}

std::string LocalStore::MakeReceipt(const Product& product, const std::string& orderId) const {
  const nlohmann::json purchase = {{"orderId", orderId},
                                   {"packageName", engine::Application::identifier()},
                                   {"productId", product.storeSpecificId},
                                   {"purchaseTime", UnixMilliseconds(base::DateTime::UtcNow())},
                                   {"purchaseState", 0},
                                   {"purchaseToken", "token." + orderId}};
  const std::string json = purchase.dump();
  std::optional<std::string> signature =
      ReceiptSignature::Sign(engine::Settings::GetString("store_receipt_private_key", ""), json);
  if (!signature) {
    engine::Debug::LogError(
        "LocalStore: the setting \"store_receipt_private_key\" is not a base64 Ed25519 key; "
        "receipts go unsigned");
    signature = "";
  }
  const nlohmann::json payload = {{"json", json}, {"signature", *signature}};
  const nlohmann::json receipt = {
      {"Store", storeName_}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

}  // namespace services

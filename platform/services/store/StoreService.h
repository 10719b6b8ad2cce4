#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class ProductType : uint8_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : uint8_t {
  PurchasingUnavailable = 0,
  NoProductsAvailable = 1,
  AppNotKnown = 2,
};

enum class PurchaseFailureReason : uint8_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

enum class PurchaseProcessingResult : uint8_t { Complete = 0, Pending = 1 };

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// A product as the game registers it: its key and, by store name ("GooglePlay",
// "AppleAppStore"...), its id in that store.
struct ProductRegistration {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string> storeIds;
};

struct ProductMetadata {
  std::string localizedPriceString;
  double localizedPrice = 0.0;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
};

// A product of the store the game was registered with.
struct Product {
  std::string id;               // the registered key
  std::string storeSpecificId;  // its id in this store
  ProductType type = ProductType::Consumable;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  // {"Store", "TransactionID", "Payload"}: see docs/services.md.
  std::string receipt;
  std::string transactionID;
};

// The game's side of the store: told when the store is ready or is not, and of
// every paid purchase and failure, always on the main loop.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // Complete: the store is done with the purchase (a consumable can be bought
  // again). Pending: the store asks again at the next start until confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The platform's store purchase service.
class StoreService {
 public:
  virtual ~StoreService() = default;

  static StoreService& Current();
  static void Install(std::unique_ptr<StoreService> service);

  // The listener must stay alive as long as the service may call it (until
  // another Initialize or the end of the runtime).
  virtual void Initialize(StoreListener* listener, const std::string& storeName,
                          const std::vector<ProductRegistration>& products) = 0;
  // None before initialisation or for an id the store does not list.
  virtual const Product* WithID(const std::string& productId) const = 0;
  virtual std::vector<Product> all() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

}  // namespace services

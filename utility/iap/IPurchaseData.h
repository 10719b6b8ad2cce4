#pragma once

#include <string>

#include "platform/services/store/StoreService.h"

namespace Brumel::IAP {

// A purchase as the store's receipt tells it. Without a receipt every other
// field is empty.
class IPurchaseData {
 public:
  virtual ~IPurchaseData() = default;
  virtual std::string store() const = 0;
  virtual std::string transactionId() const = 0;
  // Google Play only.
  virtual std::string signature() const = 0;
  // The product's id in the store that sold it.
  virtual std::string productId() const = 0;
  // The key the product was registered with.
  virtual std::string storeProductId() const = 0;
  virtual services::ProductType type() const = 0;
  virtual std::string purchaseToken() const = 0;
  virtual std::string originalJson() const = 0;
  virtual bool hasReceipt() const = 0;
};

}  // namespace Brumel::IAP

#pragma once

#include <cstdint>
#include <string>

#include "utility/iap/PurchaseRecord.h"

namespace Brumel::IAP {

// A Google Play purchase: the receipt's payload holds the purchase data and its
// signature, and the purchase data the package, product, token, time and state.
class GooglePurchase : public PurchaseRecord {
 public:
  // "purchase - <productId>(<store>): <originalJson>".
  virtual std::string ToString() const;

  std::string packageName;
  int64_t purchaseTime = 0;
  int32_t purchaseState = 0;
};

}  // namespace Brumel::IAP

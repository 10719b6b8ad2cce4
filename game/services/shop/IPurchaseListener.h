#pragma once

#include <string>

#include "utility/iap/IPurchaseData.h"

// The shop's answers to a purchase, as a listener would take them. Nothing calls
// them: the purchase manager answers through its callbacks.
class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;
  virtual void OnPurchaseCanceled(const std::string& productId) = 0;
  virtual void OnPurchased(const std::string& productId,
                           const Brumel::IAP::IPurchaseData* purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& error) = 0;
};

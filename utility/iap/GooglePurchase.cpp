/*
 * Joins product id, store and original JSON into one string.
 */
#include "utility/iap/GooglePurchase.h"

namespace Brumel::IAP {

std::string GooglePurchase::ToString() const {
  return "purchase - " + productId() + "(" + store() + "): " + originalJson();
}

}  // namespace Brumel::IAP

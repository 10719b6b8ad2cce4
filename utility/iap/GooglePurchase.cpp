#include "utility/iap/GooglePurchase.h"

namespace Brumel::IAP {

std::string GooglePurchase::ToString() const {
  return "purchase - " + m_productId + "(" + m_store + "): " + m_originalJson;
}

}  // namespace Brumel::IAP

/*
 * Names product types for display; a value outside the enum, possible after a cast, reads as
 * "Consumable".
 */
#include "utility/iap/ProductTypeU.h"

namespace Brumel::IAP {

const char* ToString(ProductTypeU type) {
  switch (type) {
    case ProductTypeU::Consumable:
      return "Consumable";
    case ProductTypeU::NonConsumable:
      return "NonConsumable";
    case ProductTypeU::Subscription:
      return "Subscription";
  }
  return "Consumable";
}

}  // namespace Brumel::IAP

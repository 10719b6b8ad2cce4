#pragma once

#include <cstdint>

namespace Brumel::IAP {

// The store service's product types, with its values.
enum class ProductTypeU : uint8_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

const char* ToString(ProductTypeU type);

}  // namespace Brumel::IAP

#pragma once

#include <string>

#include "utility/iap/ProductTypeU.h"

namespace Brumel::IAP {

// One product to register: the key the game buys it by, its type and its id in
// each store (empty where it is not sold).
class IProductData {
 public:
  virtual ~IProductData() = default;
  virtual std::string key() const = 0;
  virtual ProductTypeU type() const = 0;
  virtual std::string googleKey() const = 0;
  virtual std::string amazonKey() const = 0;
  virtual std::string samsungKey() const = 0;
  virtual std::string tizenKey() const = 0;
  virtual std::string iosKey() const = 0;
  virtual std::string macKey() const = 0;
  virtual std::string windowsKey() const = 0;
  // Left out of the registration.
  virtual bool exclude() const = 0;
};

}  // namespace Brumel::IAP

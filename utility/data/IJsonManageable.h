#pragma once

#include <string>

namespace Brumel {

// An object that converts itself to and from JSON text.
class IJsonManageable {
 public:
  virtual ~IJsonManageable() = default;
  virtual std::string ToJson(bool prettyPrint) const = 0;
  virtual void FromJson(const std::string& jsons) = 0;
};

}  // namespace Brumel

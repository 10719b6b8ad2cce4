#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What the runtime throws when the logic needs an object that is not there. The
// guard around every callback logs it and ends only that callback.
class NullReferenceException : public std::runtime_error {
 public:
  explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

// Returns `object` when present; otherwise throws, naming what was missing.
template <typename T>
T* Require(T* object, std::string_view what) {
  if (object == nullptr) {
    throw NullReferenceException("NullReferenceException: " + std::string(what) + " is missing");
  }
  return object;
}

}  // namespace engine

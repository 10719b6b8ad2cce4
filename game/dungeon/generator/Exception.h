#pragma once

#include <stdexcept>
#include <string>

// Root of the errors that the map generator raises; `what()` is the bare message
// (empty for the errors that carry none).
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message = "") : std::runtime_error(message) {}
};

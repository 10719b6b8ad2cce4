#pragma once

#include <stdexcept>
#include <string>

namespace base {

// A text that is not in the form its reader expects (a number, a date, a
// composite or numeric format string).
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

// A value that does not fit the type or range it is read into or computed in.
class OverflowError : public std::overflow_error {
 public:
  explicit OverflowError(const std::string& message) : std::overflow_error(message) {}
};

}  // namespace base

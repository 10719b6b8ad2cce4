#pragma once

#include <string>

#include "game/dungeon/generator/Exception.h"

// A call that the object's current state does not allow.
class InvalidOperationException : public Exception {
 public:
  explicit InvalidOperationException(const std::string& message) : Exception(message) {}
};

#pragma once

#include <string>

#include "game/dungeon/generator/Exception.h"

// An index or cell address outside its array or grid.
class IndexOutOfRangeException : public Exception {
 public:
  explicit IndexOutOfRangeException(const std::string& message) : Exception(message) {}
};

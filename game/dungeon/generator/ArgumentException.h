#pragma once

#include <string>
#include <utility>

#include "game/dungeon/generator/Exception.h"

// A call with an argument the operation cannot take; names the argument.
class ArgumentException : public Exception {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : Exception(message), paramName_(std::move(paramName)) {}

  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

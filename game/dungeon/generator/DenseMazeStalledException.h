#pragma once

#include <string>

#include "game/dungeon/generator/InvalidOperationException.h"

// The dense maze has stopped finding unvisited cells on this seed. A level
// build treats it as a failed try and moves on to its next seed.
class DenseMazeStalledException : public InvalidOperationException {
 public:
  explicit DenseMazeStalledException(const std::string& message)
      : InvalidOperationException(message) {}
};

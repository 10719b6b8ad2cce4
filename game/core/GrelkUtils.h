#pragma once

#include <cstdint>
#include <string_view>

// Small helpers of the game's own.
class GrelkUtils {
 public:
  GrelkUtils() = delete;

  // An item's number within its kind (accessories, consumables, skills), by which
  // the game-service item events tell items apart; 0 for any other id. Numbers
  // repeat across kinds, and ids are compared exactly.
  static int32_t GetItemIndex(std::string_view name);
};

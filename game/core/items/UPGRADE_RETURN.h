#pragma once

#include <cstdint>

// The outcome of one upgrade attempt.
enum class UPGRADE_RETURN : int32_t {
  UNAVAIABLE = 0,
  FAILED_BY_CHARGE = 1,
  FAILED_BY_RANDOM = 2,
  SUCCESS = 3,
};

#pragma once

#include <cstdint>

namespace Brumel {

// Where a saveable object keeps its data.
enum class DataSaveLocation : int32_t {
  UNDEFINED = 0,
  LOCAL = 1,  // the engine's preference store
};

}  // namespace Brumel

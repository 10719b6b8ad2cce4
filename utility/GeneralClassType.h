#pragma once

#include <cstdint>

namespace Brumel::Internal {

// What kind of class a library class is; each kind has its own log colour.
enum class GeneralClassType : int32_t {
  Unclassified = 0,
  StaticManager = 1,
  InstantiatedManager = 2,
  StaticController = 4,
  InstantiatedController = 8,
  Abstract = 64,
  Interface = 128,
  Internal = 256,
};

}  // namespace Brumel::Internal

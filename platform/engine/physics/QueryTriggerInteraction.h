#pragma once

#include <cstdint>

namespace engine {

// Whether a query finds trigger colliders: as the global switch says, never, or always.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine

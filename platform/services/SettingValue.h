#pragma once

#include <cstdint>
#include <string_view>

namespace services {

// A local service's own setting (engine::Settings) read as a number within
// [low, high]; a missing one, or one that is no such number, gives the fallback,
// with a warning naming the key (never the value) for the latter.
int32_t IntSetting(std::string_view key, int32_t fallback, int32_t low, int32_t high);
float FloatSetting(std::string_view key, float fallback, float low, float high);

}  // namespace services

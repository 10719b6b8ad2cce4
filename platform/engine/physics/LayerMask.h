#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits: layer n is bit 1 << n. Converts to and from int as
// game code passes masks both ways.
struct LayerMask {
  int32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t mask) : value(mask) {}  // NOLINT: masks are ints in game code
  constexpr operator int32_t() const { return value; }

  // The layer of that name in the project, or -1.
  static int32_t NameToLayer(std::string_view name);
  // The name of the layer, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int32_t layer);
  // The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// Where a character controller's last move touched something.
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
  return a = a | b;
}
// Whether any of `flags` is set in `set`.
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flags) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

}  // namespace engine

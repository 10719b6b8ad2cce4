#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/base/Event.h"

namespace Brumel {

// Raising events and delegates that may have nobody listening, and flag tests.
class ActionExtensions final {
 public:
  ActionExtensions() = delete;

  // Calls every listener with the arguments; an event without listeners is left alone.
  template <typename... Params, typename... Args>
  requires(sizeof...(Params) <= 2 && sizeof...(Args) == sizeof...(Params)) static void Fire(
      const base::Event<Params...>& action, Args&&... args) {
    if (action.empty()) return;
    action(std::forward<Args>(args)...);
  }

  // Calls the delegate when there is one.
  template <typename... Params, typename... Args>
  requires(sizeof...(Params) <= 2 && sizeof...(Args) == sizeof...(Params)) static void Fire(
      const std::function<void(Params...)>& action, Args&&... args) {
    if (!action) return;
    action(std::forward<Args>(args)...);
  }

  // The masked bits read as a signed number, so bit 31 on its own never counts.
  static bool BitwiseComparisson(int32_t flags, int32_t flag) { return (flags & flag) > 0; }
};

}  // namespace Brumel

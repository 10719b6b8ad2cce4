#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace Brumel {

class BehaviourExtensions final {
 public:
  BehaviourExtensions() = delete;

  // Takes the place of the engine's console print for behaviours, so that such
  // calls left in the code write nothing on a device.
  static void print(const engine::Behaviour* behaviour, std::string_view message) {
    (void)behaviour;
    (void)message;
  }
};

}  // namespace Brumel

#pragma once

#include <functional>
#include <string>

namespace engine {

// Static state that outlives scenes (the game keeps much of it) registers a
// reset here, so that each test starts from a fresh process state.
class Statics {
 public:
  static void Register(std::string name, std::function<void()> reset);
  static void ResetAll();
};

// Registers a reset from a namespace-scope definition:
//   static const engine::StaticsRegistration kReset{"Profile", [] { ... }};
struct StaticsRegistration {
  StaticsRegistration(std::string name, std::function<void()> reset) {
    Statics::Register(std::move(name), std::move(reset));
  }
};

}  // namespace engine

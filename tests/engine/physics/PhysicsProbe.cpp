/*
 * Holds the one event list that probes share, built on first use.
 */
#include "tests/engine/physics/PhysicsProbe.h"

namespace physics_test {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

}  // namespace physics_test

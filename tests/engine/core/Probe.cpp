/*
 * Holds the single journal that probes share, created on first use.
 */
#include "tests/engine/core/Probe.h"

namespace engine_test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace engine_test

/*
 * Collects named reset callbacks and runs them in registration order on request.
 */
#include "platform/engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

// A function-local static is ready even when another file's namespace-scope initialiser registers
// first.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void Statics::Register(std::string name, std::function<void()> reset) {
  Entries().push_back({std::move(name), std::move(reset)});
}

void Statics::ResetAll() {
  for (const Entry& entry : Entries()) entry.reset();
}

}  // namespace engine

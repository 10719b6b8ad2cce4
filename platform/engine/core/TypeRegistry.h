#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/core/TypeInfo.h"

namespace engine {

// Classes that content files may name, each with a factory: one registry per
// kind of class (components, data assets). Filled during static initialisation
// and never changed after, so it holds no state to reset between tests.
template <typename Kind>
class TypeRegistry {
 public:
  using Factory = std::unique_ptr<Kind> (*)();
  struct Entry {
    const TypeInfo* type = nullptr;
    Factory make = nullptr;
    // Two classes went by this name; a file cannot tell which it means.
    bool ambiguous = false;
  };

  // Registering the same class again is harmless.
  static bool Add(const TypeInfo& type, Factory make) {
    for (Entry& entry : Entries()) {
      if (entry.type->name() != type.name()) continue;
      if (entry.type != &type) entry.ambiguous = true;
      return true;
    }
    Entries().push_back({&type, make, false});
    return true;
  }

  static const Entry* Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
      if (entry.type->name() == name) return &entry;
    }
    return nullptr;
  }

  static const std::vector<Entry>& entries() { return Entries(); }

 private:
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace engine

#define ENGINE_CONTENT_CONCAT_(a, b) a##b
#define ENGINE_CONTENT_CONCAT(a, b) ENGINE_CONTENT_CONCAT_(a, b)

#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// From each object of a copied template to its copy, so that a component's
// handles into its own template point into the copy instead.
class ReferenceMap {
 public:
  void Add(const Object& original, Object& copy) { map_[original.handleSerial()] = &copy; }

  Object* Find(const Object* original) const {
    if (original == nullptr) return nullptr;
    auto it = map_.find(original->handleSerial());
    return it == map_.end() ? nullptr : it->second;
  }

  // The handle into the copy, or the handle itself when it points outside the template.
  template <typename T>
  Ref<T> Map(const Ref<T>& ref) const {
    T* original = ref.get();
    if (Object* copy = Find(original)) return Ref<T>(static_cast<T*>(copy));
    return ref;
  }

 private:
  std::unordered_map<uint64_t, Object*> map_;
};

}  // namespace engine

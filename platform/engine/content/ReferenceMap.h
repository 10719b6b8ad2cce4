#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// From each object of a copied template to its copy, so that a component's
// handles into its own template point into the copy instead.
// Kept as a list sorted by the original's serial: a copy adds every pair
// before it looks any up, and the list is reused from copy to copy.
class ReferenceMap {
 public:
  void Add(const Object& original, Object& copy) {
    sorted_ = sorted_ && (pairs_.empty() || pairs_.back().first < original.handleSerial());
    pairs_.emplace_back(original.handleSerial(), &copy);
  }
  void Clear() {
    pairs_.clear();
    sorted_ = true;
  }

  Object* Find(const Object* original) const {
    if (original == nullptr) return nullptr;
    if (!sorted_) {
      std::sort(pairs_.begin(), pairs_.end(),
                [](const Pair& a, const Pair& b) { return a.first < b.first; });
      sorted_ = true;
    }
    const uint64_t serial = original->handleSerial();
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), serial,
                               [](const Pair& pair, uint64_t key) { return pair.first < key; });
    return it != pairs_.end() && it->first == serial ? it->second : nullptr;
  }

  // The handle into the copy, or the handle itself when it points outside the template.
  template <typename T>
  Ref<T> Map(const Ref<T>& ref) const {
    T* original = ref.get();
    if (Object* copy = Find(original)) return Ref<T>(static_cast<T*>(copy));
    return ref;
  }

 private:
  using Pair = std::pair<uint64_t, Object*>;
  mutable std::vector<Pair> pairs_;
  mutable bool sorted_ = true;
};

}  // namespace engine

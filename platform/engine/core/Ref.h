#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/engine/core/Object.h"

namespace engine {

// A handle to a runtime object: it reads as none once the object is really
// destroyed, so a stale handle never reaches freed memory.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly, as a pointer would
  Ref(T* object) {        // NOLINT: a live object converts implicitly
    if (object != nullptr) {
      index_ = object->handleIndex();
      serial_ = object->handleSerial();
    }
  }
  template <typename U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : index_(other.index()), serial_(other.serial()) {}

  T* get() const { return static_cast<T*>(ObjectHandles::Resolve(index_, serial_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return serial_ == other.serial_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* object) const { return get() == object; }

  uint32_t index() const { return index_; }
  uint64_t serial() const { return serial_; }

 private:
  uint32_t index_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace engine

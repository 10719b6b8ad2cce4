#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeInfo.h"

namespace Brumel {

// Copies through the stored-field tables, and the class attribute read off a class.
class ObjectExtensions final {
 public:
  ObjectExtensions() = delete;

  // A copy that shares nothing with `a`: its stored form, written out and read
  // back. Values, lists and records (classes with their own DeclareFields)
  // qualify; a handle to a scene object has no stored form of its own, so a
  // graph holding one fails with an engine::ContentError, none when it is empty.
  template <typename T>
  static T DeepClone(const T& a) {
    static_assert(!std::is_base_of_v<engine::Object, T>,
                  "a runtime object is copied with Instantiate, not cloned");
    const engine::Json stored = engine::WriteField(a);
    engine::FieldReader reader;
    reader.file = "DeepClone";
    T copy{};
    engine::ReadField(copy, stored, reader);
    return copy;
  }

  // The attribute of class `A` that the class declares itself; with
  // `inherited` the nearest one declared on the class or a base. A class has at
  // most one attribute of its own (the runtime keeps one slot per class).
  template <typename A>
  static std::optional<A> GetClassAttribute(const engine::TypeInfo& classType, bool inherited) {
    for (const engine::TypeInfo* t = &classType; t != nullptr; t = t->base()) {
      if (t->attribute()) return A::FromAttribute(*t->attribute());
      if (!inherited) break;
    }
    return std::nullopt;
  }

  // Every attribute of class `A` on the class, its own first and, with
  // `inherited`, its bases' from the nearest up.
  template <typename A>
  static std::vector<A> GetClassAttributes(const engine::TypeInfo& classType, bool inherited) {
    std::vector<A> found;
    for (const engine::TypeInfo* t = &classType; t != nullptr; t = t->base()) {
      if (t->attribute()) found.push_back(A::FromAttribute(*t->attribute()));
      if (!inherited) break;
    }
    return found;
  }
};

}  // namespace Brumel

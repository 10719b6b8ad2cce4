#pragma once

#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/TypeInfo.h"
#include "platform/engine/core/TypeRegistry.h"

namespace engine {

// The component classes that templates and scenes may name, by class name.
using ComponentRegistry = TypeRegistry<Component>;

// Defined for each class by ENGINE_REGISTER_COMPONENT: registers it (once) and
// returns its type. Calling it from code also keeps the class's object file in
// the link (see LinkComponents).
template <typename T>
const TypeInfo& RegisteredComponent();

// A static library leaves out an object file that nothing refers to, and with it
// the registration of a component that only content files name. A layer lists
// such classes once, in a function the executable calls before loading content:
//   engine::LinkComponents<Rotator, Blinker>();
template <typename... Ts>
void LinkComponents() {
  ((void)RegisteredComponent<Ts>(), ...);
}

}  // namespace engine

// Makes the class `Self` (default-constructible) known to content files by its
// name. Put it at global namespace scope in the class's .cpp file, with the
// class's qualified name: `ENGINE_REGISTER_COMPONENT(Arrow)`.
#define ENGINE_REGISTER_COMPONENT(Self)                                                         \
  template <>                                                                                   \
  const ::engine::TypeInfo& engine::RegisteredComponent<Self>() {                               \
    static const bool added = ::engine::ComponentRegistry::Add(                                 \
        Self::StaticType(),                                                                     \
        []() -> ::std::unique_ptr<::engine::Component> { return ::std::make_unique<Self>(); }); \
    (void)added;                                                                                \
    return Self::StaticType();                                                                  \
  }                                                                                             \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONTENT_CONCAT(                      \
      kRegisteredType_, __LINE__) = ::engine::RegisteredComponent<Self>()

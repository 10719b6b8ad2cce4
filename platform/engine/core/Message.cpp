/*
 * Holds the parts of message sending that need more than the header includes: readable type names
 * for errors, and the start of routines that handlers return.
 */
#include "platform/engine/core/Message.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

std::string MessageArg::TypeName() const {
  if (type_ == nullptr) return "none";
  // Only for error texts: the readable form of the argument's type.
  int status = 0;
  // The demangler allocates its result with malloc, so it is released with free. If it fails, the
  // raw type name is used.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type_->name(), nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type_->name());
}

namespace detail {

void StartHandlerRoutine(Component& receiver, std::string_view name, Routine&& routine) {
  auto* behaviour = ObjectCast<Behaviour>(&receiver);
  if (behaviour == nullptr) {
    Debug::LogError("A routine handler " + std::string(name) + " needs a behaviour to run on",
                    &receiver);
    // The routine is dropped here, yet the handler's invoker still reports Handled to the sender.
    return;
  }
  Runtime::Current().StartRoutine(*behaviour, std::string(name), std::move(routine));
}

}  // namespace detail

}  // namespace engine

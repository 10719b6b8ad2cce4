#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "utility/BrumelClass.h"
#include "utility/DebugU.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

// A plain object (no scene object) with one shared instance, made on first use
// and kept for the run. `T` is the deriving class itself; it needs a public
// constructor without arguments and BRUMEL_TYPE_NAME for its messages.
template <typename T>
class StaticInstance {
  BRUMEL_CLASS(StaticInstance, Abstract)
  BRUMEL_TYPE_NAME(StaticInstance)

 public:
  virtual ~StaticInstance() = default;
  StaticInstance(const StaticInstance&) = delete;
  StaticInstance& operator=(const StaticInstance&) = delete;

  static bool hasInstance() { return Stored() != nullptr; }

  static T* instance() {
    std::unique_ptr<T>& stored = Stored();
    if (!stored) {
      auto made = std::make_unique<T>();
      // Through the base, so a deriving class may keep its override private.
      static_cast<StaticInstance*>(made.get())->OnInstantiated();
      stored = std::move(made);
    }
    return stored.get();
  }

 protected:
  StaticInstance() {
    if (DebugU::enabled()) {
      engine::Debug::Log(
          "[" + ObjectExtensions::GetClassLogPrefix<StaticInstance>(EnclosingType::None) + "<" +
          ObjectExtensions::GetClassLogPrefix<T>(EnclosingType::None) + ">] Instantiated");
    }
  }

  // Runs once the instance is fully made, before it is stored.
  virtual void OnInstantiated() {}

 private:
  static std::unique_ptr<T>& Stored() {
    static const engine::StaticsRegistration reset{
        "StaticInstance<" + std::string(Internal::ClassNameOf<T>()) + ">",
        [] { m_instance.reset(); }};
    return m_instance;
  }

  inline static std::unique_ptr<T> m_instance;
};

}  // namespace Brumel

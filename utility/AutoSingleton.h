#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Statics.h"
#include "utility/BrumelClass.h"
#include "utility/DebugU.h"
#include "utility/InstanceSupport.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

// A behaviour with one shared instance that makes itself: on first use it takes
// an active `T` from the loaded scenes, else makes one on a new object "_T" that
// survives scene loads. `T` is the deriving class itself.
template <typename T>
class AutoSingleton : public engine::Behaviour {
  ENGINE_COMPONENT(AutoSingleton, engine::Behaviour)
  BRUMEL_CLASS(AutoSingleton, Abstract)

 public:
  static bool hasInstance() { return static_cast<bool>(Registered()); }

  static T* instance() {
    engine::Ref<T>& registered = Registered();
    if (registered) return registered.get();
    registered = Internal::FindActiveObjectOfType<T>();
    if (!registered) {
      engine::GameObject* go = engine::GameObject::Create("_" + Name());
      registered = go->AddComponent<T>();
      engine::Object::DontDestroyOnLoad(go);
      if (DebugU::enabled()) {
        engine::Debug::Log(Tag() + " An instance of " + Name() + " has been instantiated as " +
                           go->name() + ";");
      }
    }
    return registered.get();
  }

  // Destroys the registered component at the end of the frame; its scene object
  // stays. The registration goes when the destruction is carried out.
  void Dispose() {
    engine::Ref<T>& registered = Registered();
    if (!registered) return;
    engine::Object::Destroy(registered.get());
    if (DebugU::enabled()) {
      engine::Debug::LogWarning(Tag() + " An instance of " + Name() + " has been disposed;");
    }
  }

  void OnDestroy() override {
    if (Registered().serial() == handleSerial()) Registered() = nullptr;
  }

 protected:
  AutoSingleton() = default;
  AutoSingleton(const AutoSingleton&) = default;

 private:
  static engine::Ref<T>& Registered() {
    static const engine::StaticsRegistration reset{"AutoSingleton<" + std::string(Name()) + ">",
                                                   [] { m_instance = nullptr; }};
    return m_instance;
  }
  static std::string Tag() { return Internal::InstanceLogTag(T::StaticType()); }
  static std::string Name() { return std::string(Internal::ClassNameOf<T>()); }

  inline static engine::Ref<T> m_instance;
};

}  // namespace Brumel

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

// A behaviour with one shared instance that a scene holds: found on first use,
// never made. `T` is the deriving class itself.
template <typename T>
class Singleton : public engine::Behaviour {
  ENGINE_COMPONENT(Singleton, engine::Behaviour)
  BRUMEL_CLASS(Singleton, Abstract)

 public:
  // Whether a live instance is registered; looks nothing up.
  static bool hasInstance() { return static_cast<bool>(Registered()); }

  // The registered instance, else the first active `T` in the loaded scenes, else
  // none (with a warning).
  static T* instance() {
    engine::Ref<T>& registered = Registered();
    if (registered) return registered.get();
    registered = Internal::FindActiveObjectOfType<T>();
    if (!registered && DebugU::enabled()) {
      engine::Debug::LogWarning(Tag() + " An instance of " + Name() +
                                " is needed in the scene, but there is none.");
    }
    return registered.get();
  }

  // Registers this object, or destroys this whole scene object when another
  // instance is alive. True when this object became the instance.
  bool InitSinglenton(bool dontDestroy) {
    engine::Ref<T>& registered = Registered();
    if (registered) {
      if (registered.serial() == handleSerial()) return false;
      if (DebugU::enabled()) {
        engine::Debug::LogWarning(Tag() + " An instance of " + Name() + " already exist as " +
                                  registered->name() + ";");
      }
      engine::Object::Destroy(gameObject());
      return false;
    }
    registered = GetComponent<T>();
    if (dontDestroy) engine::Object::DontDestroyOnLoad(gameObject());
    return true;
  }

  void Awake() override { InitSinglenton(false); }
  void OnDestroy() override {
    // A destroyed duplicate leaves the registration alone.
    if (Registered().serial() == handleSerial()) Registered() = nullptr;
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

 private:
  static engine::Ref<T>& Registered() {
    static const engine::StaticsRegistration reset{"Singleton<" + std::string(Name()) + ">",
                                                   [] { m_instance = nullptr; }};
    return m_instance;
  }
  static std::string Tag() { return Internal::InstanceLogTag(T::StaticType()); }
  static std::string Name() { return std::string(Internal::ClassNameOf<T>()); }

  inline static engine::Ref<T> m_instance;
};

}  // namespace Brumel

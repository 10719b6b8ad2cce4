#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Light;
}

// Keeps the scene's light (the object tagged "Light") out of its camera: the
// light is off while this camera renders and on again after.
class disableLightToRender : public engine::Behaviour {
  ENGINE_COMPONENT(disableLightToRender, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  engine::Ref<engine::Light> thisLight;

  void Start() override;
  void OnPreRender() override;
  void OnPostRender() override;
};

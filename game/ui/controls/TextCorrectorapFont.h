#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// Rebuilds a label object's text once after each enable, by switching the
// object off and on at the first late update.
class TextCorrectorapFont : public engine::Behaviour {
  ENGINE_COMPONENT(TextCorrectorapFont, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  engine::Ref<engine::GameObject> go;
  bool updated = false;

  void OnEnable() override { updated = false; }
  void LateUpdate() override;
};

#pragma once

#include "platform/engine/core/Behaviour.h"

// Opens once: the first time the hero enters its trigger it plays "Open".
class Open_Close_Script : public engine::Behaviour {
  ENGINE_COMPONENT(Open_Close_Script, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  bool isOpen = false;

  void OnTriggerEnter(engine::Collider* other) override;
};

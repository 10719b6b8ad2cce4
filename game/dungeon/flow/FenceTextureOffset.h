#pragma once

#include "platform/engine/core/Behaviour.h"

// Scrolls its renderer's main texture with the game's time.
class FenceTextureOffset : public engine::Behaviour {
  ENGINE_COMPONENT(FenceTextureOffset, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  float scrollSpeed = 0.25f;

  void FixedUpdate() override;
};

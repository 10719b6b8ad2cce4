#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class FieldTable;
}

// The camera's follow of the hero. Only what the game-scene hub changes is
// here: the distance and height it keeps, which the hub widens on narrow
// screens.
class SmoothFollow : public engine::Behaviour {
  ENGINE_COMPONENT(SmoothFollow, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  static inline engine::Ref<SmoothFollow> m_instance;

  float m_distance = 10.0f;
  float m_height = 5.0f;

  void Awake() override;
};

#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The free chest screen. Only what the store uses is here; the chest's draw
// comes with the screens.
class FreeChestUI : public engine::Behaviour {
  ENGINE_COMPONENT(FreeChestUI, engine::Behaviour)

 public:
  static inline engine::Ref<FreeChestUI> instance;

  virtual void Display(bool show);

  void Awake() override;
};

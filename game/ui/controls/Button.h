#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/media/Texture.h"

// An older on-screen button: the picture of its object, tinted from code.
class Button : public engine::Behaviour {
  ENGINE_COMPONENT(Button, engine::Behaviour)

 public:
  engine::Ref<engine::Image> gui;

  // Red, green and blue; the picture keeps its alpha.
  void SetColor(float r, float g, float b);
  void SetTexture(const engine::Texture& t);

  void Awake() override { gui = GetComponent<engine::Image>(); }
};

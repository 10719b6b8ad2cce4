#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/media/Texture.h"

// An older skill-button tint on a picture, locked until "Unlock"; it takes no touches.
class ButtonCallFunc : public engine::Behaviour {
  ENGINE_COMPONENT(ButtonCallFunc, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::Image> image;
  bool isClicked = false;
  bool isUnlocked = false;
  bool isEnabled = false;
  // The hero receives the clicks, found when the button starts.
  bool isClickReceiverPlayer = false;
  engine::Ref<engine::GameObject> clickReceiver;

  void Unlock();
  // Nothing while locked.
  void Enable(bool state);
  void SetTexture(const engine::Texture& t);

  void Start() override;

 private:
  void SetShade(float shade);
};

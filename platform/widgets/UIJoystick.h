#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UIWidget.h"

// The on-screen thumb stick: a press and the drags after it move the thumb
// (`target`) from the stick's centre, and `position` reads how far, within the
// dead zone and the rim. With "CenterOnPress" (the saved preference, 1 by
// default) the stick centres itself where the finger lands and fades while idle.
// Two taps within `doubleTapTimeWindow` send the double-tap message.
class UIJoystick : public engine::Behaviour {
  ENGINE_COMPONENT(UIJoystick, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  UIJoystick() = default;
  UIJoystick(const UIJoystick&) = default;

  // Every stick of the scene, filled in the first frame of any stick.
  static std::vector<engine::Ref<UIJoystick>>& joysticks();
  static bool enumeratedJoysticks();
  static bool centerOnPress();

  engine::Ref<engine::Transform> target;
  engine::Vector3 scale = engine::Vector3::one();
  float radius = 40.0f;
  bool mPressed = false;
  engine::Vector3 userInitTouchPos = engine::Vector3::zero();
  int32_t tapCount = 0;
  bool normalize = false;
  engine::Vector2 position = engine::Vector2::zero();
  float deadZone = 2.0f;
  float fadeOutAlpha = 0.2f;
  float fadeOutDelay = 1.0f;
  std::vector<engine::Ref<UIWidget>> widgetsToFade;
  std::vector<engine::Ref<engine::Transform>> widgetsToCenter;
  float lastTapTime = 0.0f;
  float doubleTapTimeWindow = 0.5f;
  engine::Ref<engine::GameObject> doubleTapMessageTarget;
  std::string doubleTabMethodeName;

  void ResetJoystick();
  // Switches the stick's object off; the scene's sticks are listed again later.
  void Disable();

  static void DeclareMessages(engine::MessageTable& table);
  void OnPress(bool pressed);
  void OnDrag(engine::Vector2 delta);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine FadeOut();
  void StartFadeOut();
  void DragStep();
};

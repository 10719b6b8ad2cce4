#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class CharacterController;
}
class PlayerController;
class StatController;
class UIButton;
class UIButtonExtended;
class UIJoystick;

// Moves the hero from the on-screen stick, relative to the camera, at the hero's
// speed stat, scaled by its state; holds the HUD buttons the hero reads.
class CameraRelativeControl : public engine::Behaviour {
  ENGINE_COMPONENT(CameraRelativeControl, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  CameraRelativeControl() = default;
  CameraRelativeControl(const CameraRelativeControl&) = default;

  engine::Ref<UIJoystick> moveJoystick;
  engine::Ref<UIJoystick> rotateJoystick;
  engine::Ref<engine::Transform> cameraPivot;
  engine::Ref<engine::Transform> cameraTransform;
  bool isAttacking = false;
  int32_t attacks = 0;
  bool isMoving = false;
  engine::Ref<UIButtonExtended> btnAttack;
  engine::Ref<UIButtonExtended> btnSpecial;
  engine::Ref<UIButtonExtended> btnSpecial2;
  engine::Ref<UIButtonExtended> btnSpecial3;
  engine::Ref<UIButtonExtended> btnSpecial4;
  engine::Ref<UIButton> btnSwitchSpecial;
  engine::Ref<UIButtonExtended> btnDefence;
  float speed = 0.0f;
  float jumpSpeed = 8.0f;
  float inAirMultiplier = 0.25f;
  engine::Vector2 rotationSpeed{50.0f, 25.0f};
  engine::Ref<engine::Transform> thisTransform;
  engine::Ref<engine::CharacterController> character;
  engine::Ref<PlayerController> playerController;
  engine::Ref<StatController> statController;
  // Only ever reset to zero while grounded.
  engine::Vector3 velocity = engine::Vector3::zero();
  bool canJump = true;

  void Start() override;
  // Turns the hero towards its horizontal velocity when it moves faster than 0.05.
  void FaceMovementDirection();
  // Disables both sticks and this input.
  void OnEndGame();
  void Update() override;
};

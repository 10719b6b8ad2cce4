/*
 * Turns stick input into hero movement once per frame. Update reads the stick, turns it into a
 * flat direction relative to the camera, faces the hero that way, then scales the step by stats,
 * air and state before moving the character controller. The hero's state comes from
 * PlayerController and is only read here. Start must have found the sibling components first, as
 * Update does nothing without the controller and the hero.
 */
#include "game/combat/hero/CameraRelativeControl.h"

#include <algorithm>
#include <cmath>

#include "game/combat/hero/PlayerController.h"
#include "game/combat/stats/StatController.h"
#include "game/core/Constants.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIJoystick.h"

ENGINE_REGISTER_COMPONENT(CameraRelativeControl);

void CameraRelativeControl::DeclareFields(engine::FieldTable& fields) {
  fields.Add("moveJoystick", &CameraRelativeControl::moveJoystick);
  fields.Add("rotateJoystick", &CameraRelativeControl::rotateJoystick);
  fields.Add("cameraPivot", &CameraRelativeControl::cameraPivot);
  fields.Add("cameraTransform", &CameraRelativeControl::cameraTransform);
  fields.Add("btnAttack", &CameraRelativeControl::btnAttack);
  fields.Add("btnSpecial", &CameraRelativeControl::btnSpecial);
  fields.Add("btnSpecial2", &CameraRelativeControl::btnSpecial2);
  fields.Add("btnSpecial3", &CameraRelativeControl::btnSpecial3);
  fields.Add("btnSpecial4", &CameraRelativeControl::btnSpecial4);
  fields.Add("btnSwitchSpecial", &CameraRelativeControl::btnSwitchSpecial);
  fields.Add("btnDefence", &CameraRelativeControl::btnDefence);
  fields.Add("inAirMultiplier", &CameraRelativeControl::inAirMultiplier);
}

void CameraRelativeControl::Start() {
  thisTransform = transform();
  character = GetComponent<engine::CharacterController>();
  playerController = GetComponent<PlayerController>();
  statController = GetComponent<StatController>();
  // A scene without a "PlayerSpawn" object leaves the hero where it was placed.
  if (engine::GameObject* spawn = engine::GameObject::Find("PlayerSpawn")) {
    transform()->set_position(spawn->transform()->position());
  }
}

void CameraRelativeControl::FaceMovementDirection() {
  const engine::CharacterController* body = character.get();
  if (body == nullptr) return;
  engine::Vector3 horizontal = body->velocity();
  horizontal.y = 0.0f;
  // Below this speed the facing is kept, as a nearly still body has no useful direction.
  if (horizontal.magnitude() > 0.05f) transform()->set_forward(horizontal);
}

void CameraRelativeControl::OnEndGame() {
  if (UIJoystick* stick = moveJoystick.get()) stick->set_enabled(false);
  if (UIJoystick* stick = rotateJoystick.get()) stick->set_enabled(false);
  set_enabled(false);
}

void CameraRelativeControl::Update() {
  const UIJoystick* stick = moveJoystick.get();
  const PlayerController* hero = playerController.get();
  engine::CharacterController* body = character.get();
  if (stick == nullptr || hero == nullptr || body == nullptr) return;
  const engine::Vector2 s = stick->position;
  engine::Vector3 dir(s.x, 0.0f, s.y);
  if (const engine::Transform* camera = cameraTransform.get())
    dir = camera->TransformDirection(dir);
  // The camera's tilt puts part of the direction into y. Dropping that and normalising afterwards
  // keeps a steep camera from slowing the hero.
  dir.y = 0.0f;
  // A resting stick gives the zero direction, which normalises to zero, never NaN.
  dir = dir.normalized();
  // A resting stick keeps the last facing, and a respawning hero can't be turned.
  if (hero->state != STATE::RESPAWN && dir.magnitude() > 0.01f) transform()->set_forward(dir);

  StatController* stats = statController.get();
  // Worked out anew each frame, so a changed movement stat takes effect at once.
  speed = Constants::BASE_CHARACTER_SPEED +
          (stats != nullptr ? stats->GetStatValue(StatType::MovementSpeed) : 0.0f);
  // The larger axis sets the pace: a stick at (0.6, 0.3) moves at 0.6 of full speed and one at
  // (0.7, 0.7) at 0.7.
  engine::Vector3 move = dir * speed * std::max(std::fabs(s.x), std::fabs(s.y));
  if (!body->isGrounded()) {
    move.x *= inAirMultiplier;
    move.z *= inAirMultiplier;
  }
  if (hero->state == STATE::RUN) move = move * 1.6f;
  if (hero->state == STATE::ATTACK) move = move * 0.05f;
  // Gravity joins after the air and state factors, so they don't weaken the fall. It is added as a
  // steady velocity and doesn't build up from frame to frame.
  move = (move + engine::Physics::gravity()) * engine::Time::deltaTime();

  switch (hero->state) {
    case STATE::IDLE:
    case STATE::WALK:
    case STATE::RUN:
    case STATE::ATTACK:
      // This hero type stands still while attacking but still gets the downward part of the move.
      if (hero->state == STATE::ATTACK &&
          hero->playerType == PlayerController::PLAYER_TYPE::FEMALE_WARRIOR) {
        move.x = 0.0f;
        move.z = 0.0f;
      }
      body->Move(move);
      break;
    // In other states Move isn't called at all, so not even gravity is applied from here.
    default:
      break;
  }
}

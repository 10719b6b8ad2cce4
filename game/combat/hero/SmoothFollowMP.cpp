/*
 * Drives a camera through SmoothFollow::Follow with its own target and settings. Start launches
 * the search for the object tagged Player, and until that succeeds LateUpdate returns early and
 * the camera stays where it is.
 */
#include "game/combat/hero/SmoothFollowMP.h"

#include "game/combat/hero/SmoothFollow.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(SmoothFollowMP);

void SmoothFollowMP::DeclareFields(engine::FieldTable& fields) {
  fields.Add("target", &SmoothFollowMP::target);
  fields.Add("distance", &SmoothFollowMP::distance);
  fields.Add("height", &SmoothFollowMP::height);
  fields.Add("heightDamping", &SmoothFollowMP::heightDamping);
  fields.Add("rotationDamping", &SmoothFollowMP::rotationDamping);
}

void SmoothFollowMP::Start() {
  StartCoroutine(FindTarget());
}

engine::Routine SmoothFollowMP::FindTarget() {
  // A target that is already set skips the search. Once found it is not looked for again, so if it
  // goes away the camera just stops.
  while (!target) {
    if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
      target = engine::Ref<engine::Transform>(hero->transform());
      break;
    }
    co_await engine::NextFrame{};
  }
}

void SmoothFollowMP::LateUpdate() {
  engine::Transform* followed = target.get();
  if (followed == nullptr) return;
  const SmoothFollow::Step step = SmoothFollow::Follow(
      *transform(), *followed, {distance, height, heightDamping, rotationDamping},
      engine::Time::deltaTime());
  // Kept as a record only; the next step reads the camera's transform, not these.
  wantedRotationAngle = step.wantedRotAngle;
  wantedHeight = step.wantedHeight;
  currentRotationAngle = step.curRotAngle;
  currentHeight = step.curHeight;
  currentRotation = step.curRot;
}

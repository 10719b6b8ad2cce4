/*
 * Runs an enemy's ragdoll as one unit. Awake gathers the body parts and remembers where the hip
 * rests, Start shares out the mass, and the messages then switch the parts, push one body or put
 * the hip back. The first part found is taken as the hip, so the order of the children matters.
 */
#include "game/combat/enemies/EnemyRagdollController.h"

#include "game/combat/enemies/EnemyRagBodyPart.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CharacterJoint.h"
#include "platform/engine/physics/Rigidbody.h"

ENGINE_REGISTER_COMPONENT(EnemyRagdollController);

namespace {
constexpr float kPushScale = 4.2f;
constexpr float kSpin = 500.0f;
}  // namespace

void EnemyRagdollController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_partToApplyForce", &EnemyRagdollController::m_partToApplyForce);
  fields.Add("m_totalMass", &EnemyRagdollController::m_totalMass);
}

void EnemyRagdollController::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"EnableRagdoll", &EnemyRagdollController::EnableRagdoll},
      {"DisableRagdoll", &EnemyRagdollController::DisableRagdoll},
      {"PushRagdoll", &EnemyRagdollController::PushRagdoll},
      {"ResetRoot", &EnemyRagdollController::ResetRoot},
  });
}

void EnemyRagdollController::Awake() {
  // The defaulted copy constructor carries the list along, so it is emptied to hold only this
  // object's own parts.
  m_ragParts.clear();
  for (EnemyRagBodyPart* part : GetComponentsInChildren<EnemyRagBodyPart>(true)) {
    m_ragParts.emplace_back(part);
  }
  len = static_cast<int32_t>(m_ragParts.size());
  if (len == 0) {
    // Without a hip there is nothing to push or put back: the messages do nothing.
    engine::Debug::LogError("EnemyRagdollController on \"" + name() +
                                "\": field \"m_ragParts\": no EnemyRagBodyPart among the children",
                            this);
    return;
  }
  m_hipOriginalPos = m_ragParts[0]->transform()->localPosition();
  // The hip's body is only the fallback; a body set through the field table is kept.
  if (!m_partToApplyForce) m_partToApplyForce = m_ragParts[0]->GetComponent<engine::Rigidbody>();
}

void EnemyRagdollController::Start() {
  // Also keeps the division below from running with zero parts.
  if (len == 0) return;
  m_individualPartMass = m_totalMass / static_cast<float>(len);
  for (int32_t k = 0; k < len; ++k) {
    EnemyRagBodyPart* part = m_ragParts[static_cast<size_t>(k)].get();
    if (part == nullptr) continue;
    if (engine::Rigidbody* body = part->GetComponent<engine::Rigidbody>()) {
      // The hip weighs two shares: a total of 20 over 10 parts gives it 4 and the others 2 each.
      body->set_mass(k == 0 ? 2.0f * m_individualPartMass : m_individualPartMass);
    }
    if (engine::CharacterJoint* joint = part->GetComponent<engine::CharacterJoint>()) {
      // Projection pulls a joint back when its bodies drift too far apart, and preprocessing is
      // off because it can make a badly posed joint unstable.
      joint->set_enablePreprocessing(false);
      joint->set_enableProjection(true);
    }
  }
}

void EnemyRagdollController::SetParts(bool enabled) {
  for (const auto& part : m_ragParts) {
    // The call goes through EnemyRagBodyPart, whose set_enabled also switches the collider and the
    // kinematic flag.
    if (EnemyRagBodyPart* each = part.get()) each->set_enabled(enabled);
  }
}

void EnemyRagdollController::EnableRagdoll() {
  SetParts(true);
}

void EnemyRagdollController::DisableRagdoll() {
  SetParts(false);
}

// Call after EnableRagdoll, since a kinematic body does not react to forces. The impulse is
// divided by the body's mass: a force of 5 becomes 21, or 5.25 units per second on a mass of 4.
// The spin is a velocity change and ignores mass.
void EnemyRagdollController::PushRagdoll(engine::Vector3 force) {
  engine::Rigidbody* body = m_partToApplyForce.get();
  if (body == nullptr) return;
  body->AddForce(force * kPushScale, engine::ForceMode::Impulse);
  body->AddTorque(transform()->right() * kSpin, engine::ForceMode::VelocityChange);
}

void EnemyRagdollController::ResetRoot() {
  if (m_ragParts.empty() || !m_ragParts[0]) return;
  // The position is local, so the hip returns to its place under its parent wherever the enemy now
  // stands.
  m_ragParts[0]->transform()->set_localPosition(m_hipOriginalPos);
}

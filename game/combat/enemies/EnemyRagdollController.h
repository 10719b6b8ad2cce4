#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

class EnemyRagBodyPart;

namespace engine {
class FieldTable;
class Rigidbody;
}  // namespace engine

// The ragdoll a dying enemy falls into: its bones (the first is the hip) share
// a mass, switch on and off together and take the killing push.
class EnemyRagdollController : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyRagdollController, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  EnemyRagdollController() = default;
  EnemyRagdollController(const EnemyRagdollController&) = default;

  engine::Ref<engine::Rigidbody> m_partToApplyForce;
  float m_totalMass = 20.0f;
  float m_individualPartMass = 0.0f;
  std::vector<engine::Ref<EnemyRagBodyPart>> m_ragParts;
  engine::Vector3 m_hipOriginalPos = engine::Vector3::zero();
  int32_t len = 0;

  void Awake() override;
  void Start() override;

  void EnableRagdoll();
  void DisableRagdoll();
  void PushRagdoll(engine::Vector3 force);
  void ResetRoot();

 private:
  void SetParts(bool enabled);
};

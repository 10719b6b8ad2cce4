#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// One bone of an enemy's ragdoll. Switching it on turns its collider on and
// hands its body to the physics; off, the collider is off and the body follows
// the animation (kinematic).
class EnemyRagBodyPart : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyRagBodyPart, engine::Behaviour)

 public:
  EnemyRagBodyPart() = default;
  EnemyRagBodyPart(const EnemyRagBodyPart&) = default;

  engine::Ref<engine::Collider> m_col;
  engine::Ref<engine::Rigidbody> m_rigid;

  void Awake() override;

  bool enabled() const { return engine::Behaviour::enabled(); }
  void set_enabled(bool value);
};

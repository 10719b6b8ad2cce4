#include "game/combat/enemies/EnemyRagBodyPart.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

ENGINE_REGISTER_COMPONENT(EnemyRagBodyPart);

void EnemyRagBodyPart::Awake() {
  m_col = GetComponent<engine::Collider>();
  m_rigid = GetComponent<engine::Rigidbody>();
  // The template's flag holds from the start: a resting part's collider is off
  // and its body kinematic before any death switches them.
  set_enabled(enabled());
}

void EnemyRagBodyPart::set_enabled(bool value) {
  engine::Behaviour::set_enabled(value);
  if (engine::Collider* collider = m_col.get()) collider->set_enabled(value);
  if (engine::Rigidbody* body = m_rigid.get()) body->set_isKinematic(!value);
}

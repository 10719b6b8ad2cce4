/*
 * Offers the joint's stored settings to content files, under field names tied directly to its
 * members, and registers the component type with the engine.
 */
#include "platform/engine/physics/CharacterJoint.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

void CharacterJoint::DeclareFields(FieldTable& fields) {
  fields.Add("connectedBody", &CharacterJoint::connectedBody_);
  fields.Add("enableProjection", &CharacterJoint::enableProjection_);
  fields.Add("enablePreprocessing", &CharacterJoint::enablePreprocessing_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CharacterJoint);

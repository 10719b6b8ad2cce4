/*
 * Scales the turn by frame time, so a frame of 0.02 seconds turns the object 0.9 degrees.
 */
#include "game/dungeon/flow/ObjectRotator.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(ObjectRotator);

void ObjectRotator::Update() {
  transform()->Rotate(engine::Vector3(0.0f, 45.0f * engine::Time::deltaTime(), 0.0f));
}

/*
 * Forwards static calls to the physics world of the current runtime, looked up afresh on each
 * call, so no state is kept here and a change of runtime is followed at once. Settings such as
 * gravity therefore belong to that world and not to the class. The ignore functions also turn
 * possibly null collider pointers into the references the world expects.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
  return PhysicsWorld::Current().gravity;
}
void Physics::set_gravity(const Vector3& gravity) {
  PhysicsWorld::Current().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
  return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool hit) {
  PhysicsWorld::Current().queriesHitTriggers = hit;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  // The world's query needs somewhere to put its result; this overload wants just the yes or no.
  RaycastHit ignored;
  return PhysicsWorld::Current().Raycast(origin, direction, ignored, maxDistance, layerMask,
                                         triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              int32_t layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
  // The world takes references, so null has to be stopped before the dereference. Nothing is
  // recorded for such a pair.
  if (collider1 == nullptr || collider2 == nullptr) return;
  PhysicsWorld::Current().IgnoreCollision(*collider1, *collider2, ignore);
}

bool Physics::GetIgnoreCollision(Collider* collider1, Collider* collider2) {
  // A missing collider cannot be part of an ignored pair, hence false.
  if (collider1 == nullptr || collider2 == nullptr) return false;
  return PhysicsWorld::Current().GetIgnoreCollision(*collider1, *collider2);
}

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
  PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine

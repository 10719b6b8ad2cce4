#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/QueryTriggerInteraction.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The queries and switches of the current runtime's physics world.
//
// Queries see colliders where the last physics step (or the physics' own moves,
// or SyncTransforms) left them; an object moved by its transform since then is
// found at its old place until the next step.
class Physics {
 public:
  static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
  static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int32_t AllLayers = -1;

  static Vector3 gravity();
  static void set_gravity(const Vector3& gravity);
  // Whether queries find triggers when not told otherwise (on at first).
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);

  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider of the mask that meets the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, int32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
  static bool GetIgnoreCollision(Collider* collider1, Collider* collider2);
  static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);

  static void SyncTransforms();
};

}  // namespace engine

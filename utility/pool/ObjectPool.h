/*
 * Hands out and takes back clones of templates through static calls. The typed Spawn overloads
 * turn a component into its GameObject, go through the GameObject overload and look the same
 * component type up on the clone. Despawn talks to the clone directly, while DespawnAll goes
 * through the shared instance to the template's pool.
 */
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "utility/StaticInstance.h"
#include "utility/pool/AbsPoolableGO.h"
#include "utility/pool/SimpleObjectPool.h"

namespace Brumel {

// Reuses instances of object templates: one pool per template, all under the
// scene object "_ObjectPools". A scene load that takes the container away
// starts every pool anew.
class ObjectPool final : public StaticInstance<ObjectPool> {
  BRUMEL_CLASS(ObjectPool, StaticController)
  BRUMEL_TYPE_NAME(ObjectPool)

 public:
  ObjectPool() = default;

  static engine::GameObject* Spawn(engine::GameObject* templateObject);
  // A template object without AbsPoolableGO is copied plainly and not tracked.
  static engine::GameObject* Spawn(engine::GameObject* templateObject,
                                   const engine::Vector3& position,
                                   const engine::Quaternion& rotation);

  template <typename T>
  static T* Spawn(T* poolTemplate) {
    return Spawn<T>(poolTemplate, engine::Vector3::zero(), engine::Quaternion::identity());
  }
  template <typename T>
  static T* Spawn(T* poolTemplate, const engine::Vector3& position,
                  const engine::Quaternion& rotation) {
    // For a GameObject pointer, overload resolution prefers the plain function to an equally good
    // template, so this call does not recurse. A null template is passed on as null.
    engine::GameObject* spawned =
        Spawn(poolTemplate == nullptr ? nullptr : poolTemplate->gameObject(), position, rotation);
    return spawned == nullptr ? nullptr : spawned->GetComponent<T>();
  }

  template <typename T>
  static void Despawn(T* clone) {
    engine::Require(clone, "ObjectPool clone")->Despawn();
  }

  template <typename T>
  static void DespawnAll(T* poolTemplate) {
    ObjectPool* pools = instance();
    // Checked before GetPool, so a null template or one without a pool does nothing. The pointer
    // must convert to AbsPoolableGO here, which the typed Spawn does not ask for.
    if (poolTemplate == nullptr || !pools->HasPool(poolTemplate)) return;
    pools->GetPool(poolTemplate)->DestroyAll();
  }

  static void DestroyPools();

  bool HasPool(const AbsPoolableGO* poolTemplate) const;
  SimpleObjectPool* GetPool(AbsPoolableGO* poolTemplate);

  std::unordered_map<int64_t, engine::Ref<SimpleObjectPool>> m_pools;
  engine::Ref<engine::Transform> m_poolsContainer;
};

}  // namespace Brumel

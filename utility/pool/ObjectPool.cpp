/*
 * Hands out objects from one SimpleObjectPool per template, creating each pool on first use. Spawn
 * looks for an AbsPoolableGO on the template, gets its pool from GetPool and asks that for the
 * next object. Templates without one are simply instantiated. The pools' holders sit under one
 * container object, and m_pools finds them by the template component's instance id.
 */
#include "utility/pool/ObjectPool.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Require.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"

namespace Brumel {

engine::GameObject* ObjectPool::Spawn(engine::GameObject* templateObject) {
  return Spawn(templateObject, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject* templateObject,
                                      const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
  engine::Require(templateObject, "ObjectPool template");
  if (auto* poolable = templateObject->GetComponent<AbsPoolableGO>()) {
    AbsPoolableGO* next = instance()->GetPool(poolable)->NextObject(position, rotation);
    // The pool may have no object to give, so callers must be ready for null.
    return next == nullptr ? nullptr : next->gameObject();
  }
  if (DebugU::enabled()) {
    engine::Debug::LogWarning(
        ObjectExtensions::GetClassLogPrefix<ObjectPool>(EnclosingType::Brackets) +
        " Instantiating a non-poolable object through the pool; use Instantiate when that is "
        "what is meant.");
  }
  return engine::Instantiate(*templateObject, position, rotation);
}

void ObjectPool::DestroyPools() {
  ObjectPool* pools = instance();
  if (engine::Transform* container = pools->m_poolsContainer.get()) {
    engine::Object::Destroy(container->gameObject());
  }
  pools->m_pools.clear();
  // Emptied at once, so the next GetPool builds a new container instead of using the one being
  // destroyed.
  pools->m_poolsContainer = nullptr;
}

bool ObjectPool::HasPool(const AbsPoolableGO* poolTemplate) const {
  return m_pools.contains(poolTemplate->GetInstanceID());
}

SimpleObjectPool* ObjectPool::GetPool(AbsPoolableGO* poolTemplate) {
  if (!m_poolsContainer) {
    m_poolsContainer = engine::GameObject::Create("_ObjectPools")->transform();
    // The pools were children of the lost container, so their entries are dropped with it.
    m_pools.clear();
  }
  const auto found = m_pools.find(poolTemplate->GetInstanceID());
  // An entry whose handle is empty counts as missing; a new pool then takes its place under the
  // same id.
  if (found != m_pools.end() && found->second) return found->second.get();

  engine::GameObject* holder = engine::GameObject::Create(poolTemplate->gameObject()->name());
  auto* pool = holder->AddComponent<SimpleObjectPool>()->Init(poolTemplate);
  holder->transform()->SetParent(m_poolsContainer.get());
  m_pools[poolTemplate->GetInstanceID()] = pool;
  return pool;
}

}  // namespace Brumel

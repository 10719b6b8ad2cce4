/*
 * Keeps the clones of one template in a list and reuses them in ring order. NextObject looks at
 * one entry per call, the one at m_index, and falls back on CreateInstance when that entry is in
 * use. An entry counts as free while its object is inactive, so no separate list of free clones
 * exists. Init has to supply the template before the first clone is made.
 */
#include "utility/pool/SimpleObjectPool.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"

namespace Brumel {

SimpleObjectPool* SimpleObjectPool::Init(AbsPoolableGO* poolTemplate) {
  m_template = poolTemplate;
  return this;
}

AbsPoolableGO* SimpleObjectPool::NextObject(const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
  AbsPoolableGO* result = nullptr;
  if (!m_pool.empty()) {
    engine::Ref<AbsPoolableGO>& entry = m_pool[static_cast<std::size_t>(m_index)];
    AbsPoolableGO* candidate = entry.get();
    if (candidate == nullptr) {
      // Destroyed from outside: a new instance takes its place, so that the pool
      // does not grow by one at every pass of the cursor.
      result = MakeInstance(position, rotation);
      entry = result;
    } else if (!candidate->gameObject()->activeSelf()) {
      result = candidate;
      // Placed before Spawn runs below, so Spawn already sees the new position and rotation.
      result->transform()->set_position(position);
      result->transform()->set_rotation(rotation);
    }
    // Stays within 0 to size - 1. With three entries and the cursor at 0 on a busy one, the cursor
    // moves to 1 and a fourth entry is appended, even if entry 1 is free; the next call then tries
    // entry 1.
    m_index = m_index + 1 >= static_cast<int32_t>(m_pool.size()) ? 0 : m_index + 1;
  }
  if (result == nullptr) result = CreateInstance(position, rotation);
  if (result == nullptr) return nullptr;
  result->Spawn();
  return result;
}

AbsPoolableGO* SimpleObjectPool::MakeInstance(const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
  AbsPoolableGO* poolTemplate = engine::Require(m_template.get(), "SimpleObjectPool template");
  engine::GameObject* made =
      engine::Instantiate(*poolTemplate->gameObject(), position, rotation, transform());
  return made->GetComponent<AbsPoolableGO>();
}

AbsPoolableGO* SimpleObjectPool::CreateInstance(const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
  AbsPoolableGO* instance = MakeInstance(position, rotation);
  m_pool.emplace_back(instance);
  m_len = static_cast<int32_t>(m_pool.size());
  return instance;
}

void SimpleObjectPool::DestroyAll() {
  for (const auto& instance : m_pool) {
    // Skips destroyed entries, which read as null, and inactive ones, which are already free.
    if (instance && instance->gameObject()->activeSelf()) instance->Despawn();
  }
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::SimpleObjectPool);

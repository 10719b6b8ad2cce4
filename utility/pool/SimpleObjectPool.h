#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "utility/pool/AbsPoolableGO.h"

namespace Brumel {

// The instances of one template, on a scene object of its own under the pools'
// container.
class SimpleObjectPool final : public engine::Behaviour {
  ENGINE_COMPONENT(SimpleObjectPool, engine::Behaviour)

 public:
  AbsPoolableGO* template_() const { return m_template.get(); }

  SimpleObjectPool* Init(AbsPoolableGO* poolTemplate);
  // Takes the instance at the cursor when it is free, or makes a new one; the
  // cursor moves on either way. An instance destroyed from outside is replaced
  // in its place. The result is spawned.
  AbsPoolableGO* NextObject(const engine::Vector3& position, const engine::Quaternion& rotation);
  AbsPoolableGO* CreateInstance(const engine::Vector3& position,
                                const engine::Quaternion& rotation);
  // Despawns every instance in use; nothing is destroyed.
  void DestroyAll();

  engine::Ref<AbsPoolableGO> m_template;
  int32_t m_len = 0;
  int32_t m_index = 0;
  std::vector<engine::Ref<AbsPoolableGO>> m_pool;

 private:
  // A new instance under the pool's object, not yet in the list.
  AbsPoolableGO* MakeInstance(const engine::Vector3& position, const engine::Quaternion& rotation);
};

}  // namespace Brumel

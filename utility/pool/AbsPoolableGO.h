#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "utility/pool/IPoolable.h"

namespace Brumel {

// The behaviour that makes an object template poolable: it switches its object
// on and off and tells the object's pool-aware components.
class AbsPoolableGO : public engine::Behaviour, public IPoolable {
  ENGINE_COMPONENT(AbsPoolableGO, engine::Behaviour)

 public:
  bool activeSelf() const { return gameObject()->activeSelf(); }

  void Spawn();
  void Despawn();

  void Awake() override;

  // The object's components that implement IPoolable, itself included, in
  // component order; held by handle so that one removed later is skipped.
  std::vector<engine::Ref<engine::Component>> m_components;
  int32_t m_componentsLen = 0;

 private:
  template <typename Call>
  void ForEachPoolable(Call&& call);
};

}  // namespace Brumel

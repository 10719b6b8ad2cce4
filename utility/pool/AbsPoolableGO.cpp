#include "utility/pool/AbsPoolableGO.h"

#include "platform/engine/core/GameObject.h"

namespace Brumel {

void AbsPoolableGO::Awake() {
  // A copy made by Instantiate arrives with the template's list; collect afresh.
  m_components.clear();
  for (const auto& component : gameObject()->components()) {
    if (dynamic_cast<IPoolable*>(component.get()) != nullptr)
      m_components.emplace_back(component.get());
  }
  m_componentsLen = static_cast<int32_t>(m_components.size());
}

template <typename Call>
void AbsPoolableGO::ForEachPoolable(Call&& call) {
  // Copied, so that a component may change the list from its own hook.
  const std::vector<engine::Ref<engine::Component>> components = m_components;
  for (const auto& component : components) {
    if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) call(*poolable);
  }
}

void AbsPoolableGO::Spawn() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  ForEachPoolable([](IPoolable& poolable) { poolable.OnSpawn(); });
}

void AbsPoolableGO::Despawn() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  ForEachPoolable([](IPoolable& poolable) { poolable.OnDespawn(); });
}

}  // namespace Brumel

/*
 * Keeps a list of references to enemies and answers which one stands nearest to a point. Enemies
 * are in the list only between their register and unregister calls.
 */
#include "game/combat/enemies/EnemyManager.h"

#include <algorithm>

#include "game/combat/enemies/enemy01.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(EnemyManager);

void EnemyManager::RegisterEnemy(enemy01* enemy) {
  // Duplicates are not filtered, and UnregisterEnemy removes one entry per call, so the calls must
  // pair up.
  m_enemyList.emplace_back(enemy);
}

void EnemyManager::UnregisterEnemy(enemy01* enemy) {
  auto listed =
      std::find_if(m_enemyList.begin(), m_enemyList.end(),
                   [enemy](const engine::Ref<enemy01>& each) { return each.get() == enemy; });
  if (listed != m_enemyList.end()) m_enemyList.erase(listed);
}

bool EnemyManager::TargetExists() const {
  return !m_enemyList.empty();
}

engine::Vector3 EnemyManager::GetNearestTarget(const engine::Vector3& origin) const {
  engine::Vector3 nearest = engine::Vector3::zero();
  float best = 0.0f;
  bool found = false;
  for (const auto& each : m_enemyList) {
    const enemy01* enemy = each.get();
    if (enemy == nullptr) continue;
    const engine::Vector3 at = enemy->transform()->position();
    // Squared lengths order the same as lengths: an offset of (3, 0, 4) gives 25 and beats (0, 0,
    // 6) with 36.
    const float distance = (at - origin).sqrMagnitude();
    if (!found || distance < best) {
      nearest = at;
      best = distance;
      found = true;
    }
  }
  return nearest;
}

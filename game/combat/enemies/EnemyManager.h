#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "utility/Singleton.h"

class enemy01;

// A registry of enemies with a nearest-enemy query, one per scene.
class EnemyManager : public Brumel::Singleton<EnemyManager> {
  ENGINE_COMPONENT(EnemyManager, Brumel::Singleton<EnemyManager>)

 public:
  EnemyManager() = default;
  EnemyManager(const EnemyManager&) = default;

  std::vector<engine::Ref<enemy01>> m_enemyList;

  void RegisterEnemy(enemy01* enemy);
  void UnregisterEnemy(enemy01* enemy);
  bool TargetExists() const;
  // The position of the listed enemy nearest to `origin` (the first of equals),
  // or the zero vector when none is listed.
  engine::Vector3 GetNearestTarget(const engine::Vector3& origin) const;
};

#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

class UISlider;
class UISprite;

namespace engine {
class FieldTable;
}

// The floating life bar of one enemy, shown for a moment after each hit. It
// follows the enemy through the screen follower on its object.
class EnemyLifeBar : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyLifeBar, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  EnemyLifeBar() = default;
  EnemyLifeBar(const EnemyLifeBar&) = default;

  engine::Ref<engine::Transform> target;
  float startTime = 0.0f;
  float showDuration = 2.0f;
  float defaultBarWidth = 50.0f;
  engine::Ref<UISprite> lifeBar;
  engine::Ref<UISprite> backgroundBar;
  engine::Ref<UISlider> bar;

  void Start() override;
  void Update() override;
  // Shows `enemyEnergyPercentage` (0 to 1) for the next `showDuration` seconds.
  virtual void SetTarget(engine::Transform* newTarget, float enemyEnergyPercentage);
  virtual void ToggleShow(bool show);
};

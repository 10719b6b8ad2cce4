/*
 * Shows a life bar on demand and hides it again by time. SetTarget stores the moment and the value
 * and switches the object on; Update switches it off once showDuration has passed, and Start
 * begins with it hidden.
 */
#include "game/combat/enemies/EnemyLifeBar.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"

ENGINE_REGISTER_COMPONENT(EnemyLifeBar);

void EnemyLifeBar::DeclareFields(engine::FieldTable& fields) {
  fields.Add("showDuration", &EnemyLifeBar::showDuration);
  fields.Add("defaultBarWidth", &EnemyLifeBar::defaultBarWidth);
  fields.Add("lifeBar", &EnemyLifeBar::lifeBar);
  fields.Add("backgroundBar", &EnemyLifeBar::backgroundBar);
}

void EnemyLifeBar::Start() {
  bar = GetComponentInChildren<UISlider>(true);
  ToggleShow(false);
}

void EnemyLifeBar::Update() {
  // A hit at 10 s with a duration of 2 hides the bar after 12; another at 11 moves that to 13.
  if (gameObject()->activeSelf() && engine::Time::time() > startTime + showDuration) {
    ToggleShow(false);
  }
}

void EnemyLifeBar::SetTarget(engine::Transform* newTarget, float enemyEnergyPercentage) {
  (void)newTarget;
  startTime = engine::Time::time();
  if (!bar) bar = GetComponentInChildren<UISlider>(true);
  if (UISlider* slider = bar.get()) slider->set_value(enemyEnergyPercentage);
  ToggleShow(true);
}

void EnemyLifeBar::ToggleShow(bool show) {
  gameObject()->SetActive(show);
}

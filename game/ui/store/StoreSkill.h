#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// The skill store's panel on "01PanelSkills". Only the calls the item cards
// make are here; the panel's states and slots come with the store screens.
class StoreSkill : public engine::Behaviour {
  ENGINE_COMPONENT(StoreSkill, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> buttonBuySkill;

  // Puts the skill into the first empty skill slot.
  virtual void AutoEquipSkill(engine::GameObject* skillGO);
  virtual void ShowEquipSkillPanel();
  virtual void ShowUpgradeSkillPanel();
  virtual void SelectSkill(engine::GameObject* skillCard);
  virtual void ShowDetailSkillPanel();
};

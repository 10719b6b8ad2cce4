#include "game/ui/store/StoreSkill.h"

void StoreSkill::AutoEquipSkill(engine::GameObject* skillGO) {
  (void)skillGO;
}

void StoreSkill::ShowEquipSkillPanel() {}

void StoreSkill::ShowUpgradeSkillPanel() {}

void StoreSkill::SelectSkill(engine::GameObject* skillCard) {
  (void)skillCard;
}

void StoreSkill::ShowDetailSkillPanel() {}

#include "game/ui/store/StoreSkill.h"

void StoreSkill::AutoEquipSkill(engine::GameObject* skillGO) {
  (void)skillGO;
}

void StoreSkill::ShowEquipSkillPanel() {}

void StoreSkill::ShowUpgradeSkillPanel() {}

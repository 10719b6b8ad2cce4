#include "game/combat/skills/SkillController.h"

#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(SkillController);

void SkillController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skillButtons", &SkillController::skillButtons);
}

void SkillController::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"EnemyHasBeenHit", &SkillController::EnemyHasBeenHit},
      {"BlockSkills", &SkillController::BlockSkills},
      {"CheckSkillButtons", &SkillController::CheckSkillButtons},
      {"EnemiesReceiver", &SkillController::EnemiesReceiver},
      {"BossReceiver", &SkillController::BossReceiver},
      {"BossRemover", &SkillController::BossRemover},
  });
}

void SkillController::CheckSkillButtons() {
  for (const auto& button : skillButtons) {
    if (engine::GameObject* go = button.get()) go->SendMessage("Enable", false);
  }
}

void SkillController::EquipSkill(int32_t slot, Skill* skill) {
  if (slot < 0 || slot >= kSlots) {
    engine::Debug::LogError("(SkillController:EquipSkill) no skill slot " + std::to_string(slot),
                            this);
    return;
  }
  equipedSkills[static_cast<size_t>(slot)] = skill;
}

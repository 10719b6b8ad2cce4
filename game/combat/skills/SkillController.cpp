/*
 * Registers the hero's skill component, opens its button list to content and three methods to
 * messages by name, and sends "Enable" false to the skill buttons.
 */
#include "game/combat/skills/SkillController.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SkillController);

void SkillController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skillButtons", &SkillController::skillButtons);
}

void SkillController::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"EnemyHasBeenHit", &SkillController::EnemyHasBeenHit},
      {"BlockSkills", &SkillController::BlockSkills},
      {"CheckSkillButtons", &SkillController::CheckSkillButtons},
  });
}

void SkillController::CheckSkillButtons() {
  for (const auto& button : skillButtons) {
    // A list entry that refers to no object is skipped.
    if (engine::GameObject* go = button.get()) go->SendMessage("Enable", false);
  }
}

/*
 * Writes the shared game mode, then finds the hero by tag and the skill's object by name and
 * equips that skill through the hero's controller.
 */
#include "game/dungeon/flow/InitArcade.h"

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"

ENGINE_REGISTER_COMPONENT(InitArcade);

void InitArcade::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skillController", &InitArcade::skillController);
}

void InitArcade::Start() {
  // Set before the lookups, so the mode is already arcade if one of them fails.
  Globals::gameMode = GAME_MODE::ARCADE;
  EquipSlam();
}

void InitArcade::EquipSlam() {
  engine::GameObject* hero = engine::Require(engine::GameObject::FindWithTag("Player"), "the hero");
  skillController =
      engine::Require(hero->GetComponent<SkillController>(), "the hero's SkillController");
  engine::GameObject* dash = engine::Require(engine::GameObject::Find("SkillDash"), "SkillDash");
  // The controller is resolved before the skill, and nothing is equipped unless both exist.
  skillController->EquipSkill(3, engine::Require(dash->GetComponent<Skill>(), "SkillDash's Skill"));
}

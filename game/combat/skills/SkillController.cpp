#include "game/combat/skills/SkillController.h"

#include <string>

#include "game/combat/STATE.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/skills/Skill.h"
#include "game/core/GrelkUtils.h"
#include "game/services/events/PlayEvents.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/widgets/UISprite.h"

ENGINE_REGISTER_COMPONENT(SkillController);

namespace {
constexpr int32_t kSkillItemType = 1;
}  // namespace

void SkillController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("currentState", &SkillController::currentState);
  fields.Add("skillRunningTime", &SkillController::skillRunningTime);
  fields.Add("equippedSkills", &SkillController::equippedSkills);
  fields.Add("playerShield", &SkillController::playerShield);
  fields.Add("skillButtons", &SkillController::skillButtons);
  fields.Add("boss", &SkillController::boss);
  fields.Add("enemiesHit", &SkillController::enemiesHit);
  fields.Add("playerStatCtrl", &SkillController::playerStatCtrl);
  fields.Add("skillsBlocked", &SkillController::skillsBlocked);
}

void SkillController::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"SkillButton", &SkillController::SkillButton},
      {"EnemiesReceiver", &SkillController::EnemiesReceiver},
      {"BossReceiver", &SkillController::BossReceiver},
      {"BossRemover", &SkillController::BossRemover},
      {"EnemyHasBeenHit", &SkillController::EnemyHasBeenHit},
      {"BlockSkills", &SkillController::BlockSkills},
      {"CheckSkillButtons", &SkillController::CheckSkillButtons},
      {"EnemiesReceiver", &SkillController::EnemiesReceiver},
      {"BossReceiver", &SkillController::BossReceiver},
      {"BossRemover", &SkillController::BossRemover},
  });
}

SkillController::SkillController() : equippedSkills(kSlots), skillButtons(kSlots) {}

void SkillController::Start() {
  playerStatCtrl = GetComponent<StatController>();
  currentState = SKILL_STATE::IDLE;
}

void SkillController::Update() {
  if (currentState != SKILL_STATE::RUNNING) return;
  if (skillRunningTime > 0.0f) {
    skillRunningTime -= engine::Time::deltaTime();
  } else {
    currentState = SKILL_STATE::IDLE;
  }
}

bool SkillController::CheckSlot(int32_t slot, const char* operation) const {
  if (slot >= 0 && slot < kSlots) return true;
  engine::Debug::LogError("(SkillController:" + std::string(operation) + ") slot " +
                              std::to_string(slot) + " outside the range 0-" +
                              std::to_string(kSlots - 1),
                          this);
  return false;
}

engine::GameObject* SkillController::Button(int32_t slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < skillButtons.size() ? skillButtons[index].get() : nullptr;
}

void SkillController::SkillButton(engine::GameObject* button) {
  if (button == nullptr) return;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (Button(slot) == button) ExecuteSkill(slot);
  }
}

void SkillController::ExecuteSkill(int32_t slot) {
  if (!CheckSlot(slot, "ExecuteSkill")) return;
  if (currentState != SKILL_STATE::IDLE) return;
  Skill* skill = equippedSkills[static_cast<size_t>(slot)].get();
  if (skill == nullptr) return;
  // The death clip is playing or over: a cast would charge mana and play over it.
  if (auto* hero = GetComponent<PlayerController>();
      hero != nullptr && (hero->state == STATE::DYING || hero->state == STATE::DEAD)) {
    return;
  }
  if (!skill->IsReady(playerStatCtrl.get(), true)) return;
  engine::GameObject* shield = playerShield.get();
  const engine::Vector3 source =
      shield != nullptr ? shield->transform()->position() : transform()->position();
  skill->DoSkill(gameObject(), source, transform()->rotation());
  currentState = SKILL_STATE::RUNNING;
  skillRunningTime = skill->GetPreWaitTime() + skill->postWaitTime;
  PlayEvents::IncrementItemEvent(kSkillItemType, GrelkUtils::GetItemIndex(skill->skillID), 0, 1);
}

void SkillController::EquipSkill(int32_t slot, Skill* skill) {
  if (!CheckSlot(slot, "EquipSkill")) return;
  if (skill == nullptr) {
    engine::Debug::LogError(
        "(SkillController:EquipSkill) no skill for slot " + std::to_string(slot), this);
    return;
  }
  equippedSkills[static_cast<size_t>(slot)] = skill;
  SetSkillButtonImage(slot, skill->skillID);
  EnableSkillButton(slot, true);
}

void SkillController::UnequipSkill(int32_t slot) {
  if (!CheckSlot(slot, "UnequipSkill")) return;
  equippedSkills[static_cast<size_t>(slot)] = nullptr;
  EnableSkillButton(slot, false);
}

void SkillController::UpgradeOrEquipSkill(Skill* skill) {
  if (skill == nullptr) {
    engine::Debug::LogError("(SkillController:UpgradeOrEquipSkill) no skill", this);
    return;
  }
  for (auto& ref : equippedSkills) {
    if (Skill* equipped = ref.get(); equipped != nullptr && equipped->skillID == skill->skillID) {
      equipped->SetSkillLevel(equipped->skillLevel() + 1);
      return;
    }
  }
  for (int32_t slot = kSlots - 1; slot >= 0; --slot) {
    if (equippedSkills[static_cast<size_t>(slot)].get() == nullptr) {
      EquipSkill(slot, skill);
      return;
    }
  }
  // 1..38 over ten: the outer slots get 9 chances in 38, the inner ones 10.
  EquipSkill(engine::Random::Range(1, 39) / 10, skill);
}

int32_t SkillController::GetEquipedLevel(const Skill* skill) const {
  if (skill == nullptr) return 0;
  for (const auto& ref : equippedSkills) {
    if (const Skill* equipped = ref.get();
        equipped != nullptr && equipped->skillID == skill->skillID) {
      return equipped->skillLevel();
    }
  }
  return 0;
}

void SkillController::SetSkillButtonImage(int32_t slot, const std::string& skillID) {
  if (!CheckSlot(slot, "SetSkillButtonImage")) return;
  engine::GameObject* button = Button(slot);
  UISprite* sprite = button != nullptr ? button->GetComponentInChildren<UISprite>(true) : nullptr;
  if (sprite == nullptr) {
    engine::Debug::LogError(
        "(SkillController:SetSkillButtonImage) no button sprite for slot " + std::to_string(slot),
        this);
    return;
  }
  sprite->set_spriteName(skillID + "_HUD");
}

void SkillController::EnableSkillButton(int32_t slot, bool enable) {
  if (!CheckSlot(slot, "EnableSkillButton")) return;
  engine::GameObject* button = Button(slot);
  if (button == nullptr) {
    engine::Debug::LogError(
        "(SkillController:EnableSkillButton) no button for slot " + std::to_string(slot), this);
    return;
  }
  button->SendMessage(enable ? "Unlock" : "Lock");
  CheckSkillButtons();
}

void SkillController::CheckSkillButtons() {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    engine::GameObject* button = Button(slot);
    if (button == nullptr) continue;
    Skill* skill = equippedSkills[static_cast<size_t>(slot)].get();
    const bool usable = !skillsBlocked && currentState == SKILL_STATE::IDLE && skill != nullptr &&
                        skill->IsReady(playerStatCtrl.get(), false);
    button->SendMessage("Enable", usable);
  }
}

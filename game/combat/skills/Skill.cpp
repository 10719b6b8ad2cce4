#include "game/combat/skills/Skill.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(Skill);

void Skill::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skillID", &Skill::skillID);
  fields.Add("casterBuffs", &Skill::casterBuffs);
  fields.Add("enemyBuffs", &Skill::enemyBuffs);
}

void Skill::SetSkillLevel(int32_t level) {
  if (level < kMinLevel || level > kMaxLevel) {
    engine::Debug::LogError("(Skill:SetSkillLevel) Skill level outside required range (0-5)", this);
    return;
  }
  m_skillLevel = level;
}

float Skill::GetSkillDamage(int32_t level) const {
  (void)level;
  return 0.0f;
}

float Skill::GetManaCost(int32_t level) const {
  (void)level;
  return 0.0f;
}

float Skill::GetSkillDuration(int32_t level) const {
  (void)level;
  return 0.0f;
}

/*
 * Holds what skills have in common: level tables, the mana check, damage figures, the start of a
 * cast and helpers for effects and sounds. A caller asks IsReady, which can also take the mana,
 * and then DoSkill, which records the caster, tells the hero to animate and starts the StartSkill
 * routine. Cost, duration and damage are looked up by level through Entry, so its range check
 * covers them all. The timing comes from the hero's animation clip, which is known only after
 * DoSkill has set casterAnimation.
 */
#include "game/combat/skills/Skill.h"

#include <string>

#include "game/combat/skills/SkillController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/media/ParticleSystem.h"

ENGINE_REGISTER_COMPONENT(Skill);

void Skill::DeclareFields(engine::FieldTable& fields) {
  fields.Add("skillID", &Skill::skillID);
  fields.Add("_skillLevel", &Skill::_skillLevel);
  fields.Add("caster", &Skill::caster);
  fields.Add("casterStatCtrl", &Skill::casterStatCtrl);
  fields.Add("casterAnimation", &Skill::casterAnimation);
  fields.Add("isAuxSkill", &Skill::isAuxSkill);
  fields.Add("parentSkill", &Skill::parentSkill);
  fields.Add("skillDamage", &Skill::skillDamage);
  fields.Add("skillKillRagForce", &Skill::skillKillRagForce);
  fields.Add("damageSkillPowerMultiplier", &Skill::damageSkillPowerMultiplier);
  fields.Add("usesMana", &Skill::usesMana);
  fields.Add("pushesBack", &Skill::pushesBack);
  fields.Add("manaCost", &Skill::manaCost);
  fields.Add("skillDuration", &Skill::skillDuration);
  fields.Add("casterBuffs", &Skill::casterBuffs);
  fields.Add("enemyBuffs", &Skill::enemyBuffs);
  fields.Add("skillAnimation", &Skill::skillAnimation);
  fields.Add("preWaitTimeMultiplier", &Skill::preWaitTimeMultiplier);
  fields.Add("postWaitTime", &Skill::postWaitTime);
  fields.Add("playerGO", &Skill::playerGO);
  fields.Add("playerTR", &Skill::playerTR);
  fields.Add("playerStatCtrl", &Skill::playerStatCtrl);
  fields.Add("playerSkillCtrl", &Skill::playerSkillCtrl);
  fields.Add("globalsTarget", &Skill::globalsTarget);
  fields.Add("timeStart", &Skill::timeStart);
}

// The tables start with kLevels zeros, so a skill without data costs nothing and does no damage of
// its own.
Skill::Skill()
    : skillDamage(StatType::Damage, StatModifierType::Additive, std::vector<float>(kLevels, 0.0f)),
      manaCost(StatType::Mana, StatModifierType::Additive, std::vector<float>(kLevels, 0.0f)),
      skillDuration(kLevels, 0.0f) {}

void Skill::Awake() {
  // Without a hero these references stay empty; DoSkill then sends no messages and hands the
  // caster itself to the routine.
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
    playerGO = hero;
    playerTR = hero->transform();
    playerStatCtrl = hero->GetComponent<StatController>();
    playerSkillCtrl = hero->GetComponent<SkillController>();
  }
  globalsTarget = engine::GameObject::Find("_Main Camera");
}

void Skill::SetSkillLevel(int32_t level) {
  // A refused level leaves the former one in place.
  if (level < kMinLevel || level > kMaxLevel) {
    engine::Debug::LogError("(Skill:SetSkillLevel) Skill level outside required range (0-5)", this);
    return;
  }
  _skillLevel = level;
}

bool Skill::IsReady(StatController* casterStats, bool chargeForMana) {
  // A skill that uses no mana is ready whatever the stats are, even null. Otherwise chargeForMana
  // makes this query spend the mana, so pass true only once for each cast.
  if (!usesMana) return true;
  return CheckForMana(casterStats, GetManaCost(), chargeForMana);
}

bool Skill::CheckForMana(StatController* casterStats, float cost, bool charge) {
  // Mana equal to the cost is enough: 30 against 30 passes. The charge comes after this test, so a
  // failed check takes nothing.
  if (casterStats == nullptr || casterStats->GetStatValue(StatType::Mana) < cost) return false;
  if (charge) casterStats->AddStatValue(StatType::Mana, -cost);
  return true;
}

// Levels count from 1 and the table from 0, so level 3 reads index 2. A level past the end is
// logged and gives 0, and the caller carries on with that value.
float Skill::Entry(std::span<const float> table, int32_t level, std::string_view field) const {
  // Level 0 is storable but no skill is used at it; it reads the first entry
  // rather than one before the table.
  const int32_t index = level < 2 ? 0 : level - 1;
  if (index < 0 || static_cast<size_t>(index) >= table.size()) {
    engine::Debug::LogError(
        "(Skill) " + std::string(field) + " has no entry for level " + std::to_string(level), this);
    return 0.0f;
  }
  return table[static_cast<size_t>(index)];
}

float Skill::GetManaCost(int32_t level) const {
  return Entry(manaCost.Amount, level, "manaCost");
}

float Skill::GetSkillDuration(int32_t level) const {
  return Entry(skillDuration, level, "skillDuration");
}

float Skill::GetSkillDamage() {
  return GetSkillDamage(_skillLevel, casterStatCtrl.get());
}

float Skill::GetSkillDamage(int32_t level) const {
  // Without a caster the SkillPower share is left out, so this is the bare table value for the
  // level.
  return GetSkillDamage(level, nullptr);
}

float Skill::GetSkillDamage(int32_t level, StatController* casterStats) const {
  float amount = Entry(skillDamage.Amount, level, "skillDamage");
  if (casterStats != nullptr) {
    // An entry of 40 with SkillPower 10 and a multiplier of 1.5 gives 55.
    amount += casterStats->GetStatValue(StatType::SkillPower) * damageSkillPowerMultiplier;
  }
  return amount;
}

DamageInfo Skill::GetSkillDamageInfo() {
  return GetSkillDamageInfo(_skillLevel, casterStatCtrl.get());
}

DamageInfo Skill::GetSkillDamageInfo(int32_t level) const {
  return GetSkillDamageInfo(level, nullptr);
}

// GetSkillDamage keeps the fraction and this does not: 40.75 there becomes 40 in the message that
// is dealt.
DamageInfo Skill::GetSkillDamageInfo(int32_t level, StatController* casterStats) const {
  // Whole points only, cut toward zero.
  const auto damage = static_cast<float>(static_cast<int64_t>(GetSkillDamage(level, casterStats)));
  return DamageInfo(damage, DamageInfo::ATTACK_TYPE::SKILL, pushesBack, skillKillRagForce);
}

// Gives 0 while casterAnimation is unset or when it has no clip of that name, so a wait on it is
// then no real delay.
float Skill::GetPreWaitTime() {
  engine::Animation* clips = casterAnimation.get();
  if (clips == nullptr) return 0.0f;
  // The enum's text serves as the clip name, so the two must be spelled alike.
  engine::AnimationState* state = (*clips)[base::EnumText(skillAnimation, kAvaiableAnimationNames)];
  const float length = state != nullptr ? state->length() : 0.0f;
  return length * preWaitTimeMultiplier;
}

void Skill::DoSkill(engine::GameObject* casterObject) {
  if (casterObject == nullptr) {
    // A null caster is passed on, so the error is reported in one place.
    DoSkill(nullptr, engine::Vector3::zero(), engine::Quaternion::identity());
    return;
  }
  DoSkill(casterObject, casterObject->transform()->position(),
          casterObject->transform()->rotation());
}

void Skill::DoSkill(engine::GameObject* casterObject, const engine::Vector3& sourcePosition,
                    const engine::Quaternion& sourceRotation, const engine::Vector3& direction) {
  if (casterObject == nullptr) {
    engine::Debug::LogError("(Skill:DoSkill) caster object has not been set", this);
    return;
  }
  caster = casterObject;
  engine::GameObject* routineCaster = casterObject;
  // A caster that carries a Skill makes this one its auxiliary. That path sets neither
  // casterStatCtrl nor casterAnimation and sends the hero nothing, so the parent's animation is
  // not started twice.
  if (Skill* parent = casterObject->GetComponent<Skill>()) {
    engine::Debug::Log(
        "(Skill:DoSkill) Caster object has a skill; this skill has become an auxiliary skill",
        this);
    isAuxSkill = true;
    parentSkill = parent;
  } else {
    casterStatCtrl = casterObject->GetComponent<StatController>();
    if (engine::GameObject* hero = playerGO.get()) {
      // Must be set before GetPreWaitTime is called below, which reads the clip length from it.
      // The animation and both messages belong to the hero, even if the caster is another object.
      casterAnimation = hero->GetComponentInChildren<engine::Animation>();
      hero->SendMessage("DoSkill", base::EnumText(skillAnimation, kAvaiableAnimationNames));
      hero->SendMessage("YieldFromSkillToWalk", GetPreWaitTime() + postWaitTime);
      routineCaster = hero;
    }
  }
  StartCoroutine(StartSkill(routineCaster, sourcePosition, sourceRotation, direction));
}

// The vectors and the rotation are taken by value because the routine outlives the DoSkill call;
// references to its arguments could dangle after the first wait.
engine::Routine Skill::StartSkill(engine::GameObject* casterObject, engine::Vector3 sourcePosition,
                                  engine::Quaternion sourceRotation, engine::Vector3 direction) {
  (void)casterObject;
  (void)sourcePosition;
  (void)sourceRotation;
  (void)direction;
  engine::Debug::Log("(Skill:StartSkill) Template", this);
  co_await engine::WaitForSeconds{GetPreWaitTime()};
}

// Effects with a particle system are played or stopped with their children; others are switched on
// or off as objects. A target moves them in both cases, and null leaves them where they are.
void Skill::ActivateEffects(std::span<const engine::Ref<engine::Transform>> effects, bool activate,
                            engine::Transform* target) {
  for (const auto& ref : effects) {
    engine::Transform* effect = ref.get();
    if (effect == nullptr) continue;
    if (target != nullptr) effect->set_position(target->position());
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
      if (activate) {
        particles->Play(true);
      } else {
        particles->Stop(true);
      }
    } else {
      effect->gameObject()->SetActive(activate);
    }
  }
}

void Skill::PlayAudioSources(std::span<const engine::Ref<engine::AudioSource>> sources, bool play) {
  for (const auto& ref : sources) {
    engine::AudioSource* source = ref.get();
    // Empty entries are skipped, so a list with gaps still plays the rest.
    if (source == nullptr) continue;
    if (play) {
      source->Play();
    } else {
      source->Stop();
    }
  }
}

std::vector<engine::AudioSource*> Skill::FindAudioSources(std::string_view location) const {
  // Looks under the child "Audio" for the given place; if either is missing the list is empty.
  // Passing true includes inactive objects.
  engine::Transform* audio = transform()->Find("Audio");
  engine::Transform* place = audio != nullptr ? audio->Find(location) : nullptr;
  if (place == nullptr) return {};
  return place->gameObject()->GetComponentsInChildren<engine::AudioSource>(true);
}

std::vector<Skill*> Skill::FindAuxSkills(std::string_view location) const {
  engine::Transform* aux = transform()->Find("AuxSkill");
  engine::Transform* place = aux != nullptr ? aux->Find(location) : nullptr;
  if (place == nullptr) return {};
  // The search begins below "AuxSkill", not at this object, so a skill does not find itself.
  return place->gameObject()->GetComponentsInChildren<Skill>(true);
}

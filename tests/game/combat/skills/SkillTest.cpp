/*
 * Tests one skill on its own: its mana check, its tables by level, the damage it reports and the
 * course of a cast. Most tests set the fields of a freshly made skill and call it directly, with
 * the hero's stats as the payer. The cast tests go through DoSkill, which behaves differently when
 * the caster is the hero, another skill or null.
 */
#include "game/combat/skills/Skill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/STATE.h"
#include "platform/engine/core/GameObject.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SkillTest : public hero_test::HeroFixture {
 protected:
  // A skill object made after the hero, as the scene wakes it.
  Skill* MakeSkill(const char* name = "SkillSlam") {
    GameObject* object = GameObject::Create(name);
    auto* skill = object->AddComponent<Skill>();
    skill->skillID = "SKILL_SLAM";
    // One entry for each of the levels 1 to 5. The values differ so that a read from the wrong
    // entry shows up.
    skill->manaCost.Amount = {10, 12, 14, 16, 18};
    skill->skillDamage.Amount = {10, 14, 18, 22, 30};
    skill->skillDuration = {1, 2, 3, 4, 5};
    skill->skillAnimation = AvaiableAnimations::magic;
    return skill;
  }
  void SetMana(float mana) {
    // Adds the difference to the current value, for example -40 to get from 50 to 10. The result
    // is held to the stat's range like any other addition.
    stats->AddStatValue(StatType::Mana, mana - stats->GetStatValue(StatType::Mana));
  }
};

TEST_F(SkillTest, ManaIsCheckedAndChargedOnlyWhenEnough) {
  MakeHero();
  Skill* skill = MakeSkill();
  SetMana(10.0f);
  // With false the call just asks; the default form below also takes the mana. Having exactly the
  // cost is enough.
  EXPECT_TRUE(skill->IsReady(stats, false));
  EXPECT_FLOAT_EQ(stats->GetStatValue(StatType::Mana), 10.0f);
  EXPECT_TRUE(skill->IsReady(stats));
  EXPECT_FLOAT_EQ(stats->GetStatValue(StatType::Mana), 0.0f);

  SetMana(9.5f);
  // 9.5 is below the cost of 10, so the answer is no and nothing is taken, not even in part.
  EXPECT_FALSE(skill->IsReady(stats));
  EXPECT_FLOAT_EQ(stats->GetStatValue(StatType::Mana), 9.5f);
  // Missing stats are refused even at a cost of 0. A skill that uses no mana does not need them,
  // as the null below shows.
  EXPECT_FALSE(skill->CheckForMana(nullptr, 0.0f, true));

  skill->usesMana = false;
  EXPECT_TRUE(skill->IsReady(nullptr));
}

TEST_F(SkillTest, LevelsReadTheirTableEntries) {
  MakeHero();
  Skill* skill = MakeSkill();
  struct Case {
    int level;
    float mana, duration, damage;
  };
  // Level n reads entry n - 1, so level 3 costs 14. Level 0 is accepted and reads the same entry
  // as level 1.
  const Case cases[] = {{0, 10, 1, 10}, {1, 10, 1, 10}, {3, 14, 3, 18}, {5, 18, 5, 30}};
  for (const Case& c : cases) {
    skill->SetSkillLevel(c.level);
    EXPECT_EQ(skill->skillLevel(), c.level);
    EXPECT_FLOAT_EQ(skill->GetManaCost(), c.mana) << c.level;
    EXPECT_FLOAT_EQ(skill->GetSkillDuration(), c.duration) << c.level;
    EXPECT_FLOAT_EQ(skill->GetSkillDamage(c.level), c.damage) << c.level;
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SkillTest, AnEntryTheTableLacksIsAnErrorNotARead) {
  MakeHero();
  Skill* skill = MakeSkill();
  // Four entries end at level 4, so level 5 has to give 0 and an error instead of reading past the
  // end.
  skill->skillDamage.Amount = {10, 14, 18, 22};
  EXPECT_FLOAT_EQ(skill->GetSkillDamage(5), 0.0f);
  EXPECT_THAT(Errors(), Contains(HasSubstr("skillDamage has no entry for level 5")));
}

TEST_F(SkillTest, DamageAddsSkillPowerAndIsCutToWholePoints) {
  MakeHero();
  stats->AddStatValue(StatType::SkillPower, 7.0f);
  Skill* skill = MakeSkill();
  skill->damageSkillPowerMultiplier = 0.5f;
  skill->pushesBack = true;
  skill->skillKillRagForce = {3.0f, 4.0f};
  skill->SetSkillLevel(2);
  // Set by hand because no cast runs here; the skill power bonus is read from these stats.
  skill->casterStatCtrl = stats;

  const DamageInfo info = skill->GetSkillDamageInfo();
  // 14 + 7 * 0.5 = 17.5, cut to 17.
  EXPECT_FLOAT_EQ(info.damage, 17.0f);
  EXPECT_EQ(info.attackType, DamageInfo::ATTACK_TYPE::SKILL);
  EXPECT_TRUE(info.pushBack);
  EXPECT_FLOAT_EQ(info.ragdollOnKillForce.y, 4.0f);
  EXPECT_FLOAT_EQ(skill->GetSkillDamage(2), 14.0f);
  // Asking for a given level returns the table value alone, without the caster's bonus.
  EXPECT_FLOAT_EQ(skill->GetSkillDamageInfo(2).damage, 14.0f);
}

TEST_F(SkillTest, LevelsOutsideTheRangeAreRefused) {
  MakeHero();
  Skill* skill = MakeSkill();
  skill->SetSkillLevel(3);
  // Either side of the accepted range 0-5. The level set before must survive the refusal.
  for (int level : {6, -1}) {
    ClearLog();
    skill->SetSkillLevel(level);
    EXPECT_EQ(skill->skillLevel(), 3);
    EXPECT_THAT(Errors(),
                Contains("(Skill:SetSkillLevel) Skill level outside required range (0-5)"));
  }
}

TEST_F(SkillTest, AHeroCastPlaysTheClipAndWaitsForIt) {
  hero_test::HeroFixture::Clips clips;
  clips.magic = 1.2f;
  MakeHero(clips, {});
  Skill* skill = MakeSkill();
  skill->preWaitTimeMultiplier = 0.5f;
  skill->postWaitTime = 0.4f;
  StepFrames(1);

  skill->DoSkill(hero);
  EXPECT_EQ(skill->casterStatCtrl.get(), stats);
  // The pre-wait is a share of the clip, 1.2 * 0.5 = 0.6 s, and the post-wait of 0.4 s brings the
  // total to 1.0 s.
  EXPECT_FLOAT_EQ(skill->GetPreWaitTime(), 0.6f);
  EXPECT_FLOAT_EQ(skill->GetTotalWaitTime(), 1.0f);
  EXPECT_EQ(player->state, STATE::SKILL);
  EXPECT_TRUE(clipPlayer->IsPlaying("magic"));
  EXPECT_THAT(Logged(), Contains("(Skill:StartSkill) Template"));
  // Just past the total wait, by which time the hero must have left SKILL.
  StepSeconds(1.1);
  EXPECT_NE(player->state, STATE::SKILL);
}

TEST_F(SkillTest, ACastFromAnotherSkillMakesItAuxiliary) {
  MakeHero();
  Skill* parent = MakeSkill("SkillFireball");
  Skill* aux = MakeSkill("SkillFireballExplosion");
  StepFrames(1);

  // A caster that carries a Skill becomes the parent. The auxiliary skill then has no caster stats
  // and leaves the hero's state alone.
  aux->DoSkill(parent->gameObject());
  EXPECT_TRUE(aux->isAuxSkill);
  EXPECT_EQ(aux->parentSkill.get(), parent);
  EXPECT_EQ(aux->casterStatCtrl.get(), nullptr);
  EXPECT_NE(player->state, STATE::SKILL);

  ClearLog();
  aux->DoSkill(nullptr);
  EXPECT_THAT(Errors(), Contains(HasSubstr("(Skill:DoSkill) caster")));
}

}  // namespace

/*
 * Tests the four skill slots: filling, upgrading and replacing them, casting from them, and
 * keeping their buttons in step. SetUp gives the hero one button and icon for each slot, and
 * MakeSkill produces skills whose cast lasts exactly one second. A cast takes mana, holds the
 * controller in RUNNING for that time and then returns it to IDLE. The last fixture test follows
 * the enemies and the boss that other objects report by message, and a separate test checks how
 * skill ids map to rows.
 */
#include "game/combat/skills/SkillController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/combat/STATE.h"
#include "game/combat/skills/Skill.h"
#include "game/core/GrelkUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using State = SkillController::SKILL_STATE;

class SkillControllerTest : public hero_test::HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::Clips clips;
    // With the multiplier and post-wait from MakeSkill, this clip gives a cast of 1.2 * 0.5 + 0.4
    // = 1.0 s.
    clips.magic = 1.2f;
    // The callback uses `skills`, so MakeHero must have set that pointer by the time it runs the
    // callback.
    MakeHero(clips, [this](GameObject&) {
      for (int slot = 0; slot < SkillController::kSlots; ++slot) {
        GameObject* button = GameObject::Create("Skill" + std::to_string(slot));
        button->AddComponent<engine::BoxCollider>();
        buttons[slot] = button->AddComponent<UIButtonExtended>();
        GameObject* icon = GameObject::Create("Icon");
        icon->transform()->SetParent(button->transform());
        // Equipping a skill changes the sprite on this child, so its component is kept for the
        // tests to read.
        icons[slot] = icon->AddComponent<UISprite>();
        skills->skillButtons[static_cast<size_t>(slot)] = button;
      }
    });
  }

  Skill* MakeSkill(const std::string& id, float cost = 10.0f) {
    auto* skill = GameObject::Create(id)->AddComponent<Skill>();
    skill->skillID = id;
    // The same cost at each of the five levels, so an upgrade does not disturb the mana checks.
    skill->manaCost.Amount = {cost, cost, cost, cost, cost};
    skill->skillAnimation = AvaiableAnimations::magic;
    skill->preWaitTimeMultiplier = 0.5f;
    skill->postWaitTime = 0.4f;
    return skill;
  }
  std::set<std::string> Ids() const {
    std::set<std::string> ids;
    // An empty slot reads as "-". The set merges equal ids, so a size of 4 means four different
    // skills and a lone "-" means no slot is filled.
    for (const auto& ref : skills->equippedSkills) ids.insert(ref.get() ? ref->skillID : "-");
    return ids;
  }
  float Mana() const { return stats->GetStatValue(StatType::Mana); }

  UIButtonExtended* buttons[SkillController::kSlots] = {};
  UISprite* icons[SkillController::kSlots] = {};
};

TEST_F(SkillControllerTest, PlacementsFillTheHighestEmptySlotThenUpgradeOrReplace) {
  Skill* a = MakeSkill("A");
  Skill* b = MakeSkill("B");
  skills->EquipSkill(0, a);
  skills->EquipSkill(2, b);
  // Slots 1 and 3 are empty; the higher one is taken first, so C goes to 3 and D to 1.
  skills->UpgradeOrEquipSkill(MakeSkill("C"));
  EXPECT_EQ(skills->equippedSkills[3]->skillID, "C");
  EXPECT_EQ(icons[3]->spriteName(), "C_HUD");
  EXPECT_TRUE(buttons[3]->IsUnlocked);
  skills->UpgradeOrEquipSkill(MakeSkill("D"));
  EXPECT_EQ(skills->equippedSkills[1]->skillID, "D");

  // Another object with the id of an equipped skill. The match is by id, so the equipped `a` goes
  // up a level and this object takes no slot.
  Skill* upgrade = MakeSkill("A");
  skills->UpgradeOrEquipSkill(upgrade);
  EXPECT_EQ(a->skillLevel(), 2);
  EXPECT_EQ(skills->GetEquipedLevel(upgrade), 2);
  EXPECT_EQ(skills->GetEquipedLevel(MakeSkill("Z")), 0);
  // At level 5 an upgrade would ask for 6, which is refused with an error and leaves the level
  // alone.
  a->SetSkillLevel(5);
  skills->UpgradeOrEquipSkill(upgrade);
  EXPECT_EQ(a->skillLevel(), 5);
  EXPECT_THAT(Errors(), Contains(HasSubstr("Skill level outside required range")));

  // With the slots full and no matching id, a random one is replaced. The checks hold whichever
  // slot the seed picks: E is in and four different skills remain.
  engine::Random::InitState(7);
  skills->UpgradeOrEquipSkill(MakeSkill("E"));
  EXPECT_THAT(Ids(), Contains("E"));
  EXPECT_EQ(Ids().size(), 4u);
}

TEST_F(SkillControllerTest, ACastRunsForThePreWaitAndPostWaitAndStandsStillWhenPaused) {
  skills->EquipSkill(1, MakeSkill("A"));
  const float before = Mana();
  // The controller is given the pressed button object and finds the slot from it.
  skills->SkillButton(buttons[1]->gameObject());
  EXPECT_EQ(skills->currentState, State::RUNNING);
  EXPECT_FLOAT_EQ(skills->skillRunningTime, 1.0f);
  EXPECT_FLOAT_EQ(Mana(), before - 10.0f);

  skills->ExecuteSkill(1);  // busy: nothing charged
  EXPECT_FLOAT_EQ(Mana(), before - 10.0f);

  // The cast runs on scaled time, so two stopped seconds use up none of its one second.
  engine::Time::set_timeScale(0.0f);
  StepSeconds(2.0);
  EXPECT_EQ(skills->currentState, State::RUNNING);
  engine::Time::set_timeScale(1.0f);
  // 0.95 s is just short of the 1.0 s cast; the next 0.1 s crosses it.
  StepSeconds(0.95);
  EXPECT_EQ(skills->currentState, State::RUNNING);
  StepSeconds(0.1);
  EXPECT_EQ(skills->currentState, State::IDLE);
}

TEST_F(SkillControllerTest, ADyingHeroCastsNothing) {
  skills->EquipSkill(0, MakeSkill("A"));
  for (STATE dying : {STATE::DYING, STATE::DEAD}) {
    player->state = dying;
    const float before = Mana();
    // The refusal has to come before the mana charge and the clip, so both are checked along with
    // the state.
    skills->ExecuteSkill(0);
    EXPECT_EQ(skills->currentState, State::IDLE);
    EXPECT_FLOAT_EQ(Mana(), before);
    EXPECT_FALSE(clipPlayer->IsPlaying("magic"));
  }
}

TEST_F(SkillControllerTest, SlotsOutsideTheRangeAreRefused) {
  Skill* a = MakeSkill("A");
  // The values just outside either end of the range 0-3.
  for (int slot : {-1, 4}) {
    ClearLog();
    skills->EquipSkill(slot, a);
    skills->UnequipSkill(slot);
    skills->ExecuteSkill(slot);
    skills->EnableSkillButton(slot, true);
    skills->SetSkillButtonImage(slot, "A");
    // Five calls, five errors: each entry point checks the slot itself before indexing.
    EXPECT_EQ(Errors().size(), 5u);
    EXPECT_THAT(Errors(),
                Contains(HasSubstr("slot " + std::to_string(slot) + " outside the range 0-3")));
  }
  EXPECT_EQ(Ids(), std::set<std::string>{"-"});
  ClearLog();
  skills->EquipSkill(0, nullptr);
  EXPECT_THAT(Errors(), Contains(HasSubstr("no skill for slot 0")));
}

TEST_F(SkillControllerTest, ButtonsAreEnabledOnlyWhenTheSkillCanBeCast) {
  skills->EquipSkill(0, MakeSkill("A"));
  // Costs more mana than the hero has, which keeps the button disabled although the slot is
  // filled. Slot 2 is disabled because it is empty.
  skills->EquipSkill(1, MakeSkill("B", 1000.0f));
  skills->CheckSkillButtons();
  EXPECT_TRUE(buttons[0]->isEnabled());
  EXPECT_FALSE(buttons[1]->isEnabled());
  EXPECT_FALSE(buttons[2]->isEnabled());
  skills->BlockSkills(true);
  skills->CheckSkillButtons();
  EXPECT_FALSE(buttons[0]->isEnabled());
  skills->BlockSkills(false);
  skills->CheckSkillButtons();
  EXPECT_TRUE(buttons[0]->isEnabled());
  skills->UnequipSkill(0);
  // Unequipping locks and disables the button at once, with no further CheckSkillButtons call.
  EXPECT_FALSE(buttons[0]->IsUnlocked);
  EXPECT_FALSE(buttons[0]->isEnabled());
}

TEST_F(SkillControllerTest, WeaponHitsCountForOneFrameAndFreedEnemiesReadNone) {
  hero->SendMessage("EnemyHasBeenHit");
  hero->SendMessage("EnemyHasBeenHit");
  // Hits within a frame add up, and the following frame starts again from 0.
  EXPECT_EQ(skills->enemiesHit, 2);
  StepFrames(1);
  EXPECT_EQ(skills->enemiesHit, 0);

  GameObject* enemy = GameObject::Create("enemy");
  GameObject* boss = GameObject::Create("boss");
  std::vector<engine::Ref<GameObject>> slots{enemy, boss};
  hero->SendMessage("EnemiesReceiver", slots);
  hero->SendMessage("BossReceiver", boss);
  GameObject::Destroy(enemy);
  GameObject::Destroy(boss);
  StepFrames(1);
  // The controller keeps the address of the sender's vector, not a copy. That vector must
  // therefore outlive the controller's use of it, and changes to it show up without another
  // message.
  ASSERT_EQ(skills->enemies, &slots);
  EXPECT_EQ(slots[0].get(), nullptr);
  slots[1] = nullptr;  // the sender empties a slot: seen without a new message
  EXPECT_EQ((*skills->enemies)[1].get(), nullptr);
  EXPECT_EQ(skills->boss.get(), nullptr);
}

TEST(SkillIndexTest, TheSixthSkillHasItsOwnRow) {
  EXPECT_EQ(GrelkUtils::GetItemIndex("SKILL_BERSERKERRAGE"), 5);
  // This spelling is a key in its own right and must give the same row, counted from 0. Its ending
  // must not be taken for SKILL_DASH, which is row 1.
  EXPECT_EQ(GrelkUtils::GetItemIndex("SKILSKILL_BERSERKERRAGEL_DASH"), 5);
  EXPECT_EQ(GrelkUtils::GetItemIndex("SKILL_DASH"), 1);
}

}  // namespace

/*
 * Drives the hero's state machine through damage, death, revival, combos, skills, defence and
 * equipment. The tests press buttons or call the controller, step frames, and compare the state,
 * the stats and the interface bars. Much of it concerns priority: which state refuses a hit or a
 * request, and which input may interrupt another. Death can pause the game by stopping scaled
 * time, so a test that steps on after a finished death must first restore the time scale.
 */
#include "game/combat/hero/PlayerController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace hero_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Records the messages the survival manager is sent.
class SurvivalProbe : public engine::Behaviour {
  ENGINE_COMPONENT(SurvivalProbe, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    // Registers the method under its message name, so the probe can stand in for the survival
    // manager without the sender knowing its type.
    table.Add({{"PlayerKilled", &SurvivalProbe::PlayerKilled}});
  }
  void PlayerKilled() { ++killed; }
  int killed = 0;
};

class PlayerControllerTest : public HeroFixture {
 protected:
  void SetUp() override {
    MakeHero();
    StepSeconds(0.6);  // past the first bar refresh
  }

  DamageInfo Melee(float damage) {
    return DamageInfo(damage, DamageInfo::ATTACK_TYPE::WEAPON, false, {0, 0});
  }

  // The swings played while stepping, in order, and the state at the end.
  std::vector<int> Swings(double seconds) {
    std::vector<int> seen;
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      StepFrames(1);
      if (player->attackType != 0 && (seen.empty() || seen.back() != player->attackType ||
                                      player->currentAttackStart == engine::Time::time())) {
        if (seen.empty() || seen.back() != player->attackType) seen.push_back(player->attackType);
      }
    }
    return seen;
  }

  void Kill() {
    // 5000 is far above the hero's 100 health even after armour. A failed ASSERT below returns
    // from this helper, not from the calling test.
    player->ApplyDamage(Melee(5000));
    ASSERT_EQ(player->state, STATE::DYING);
  }
};

TEST_F(PlayerControllerTest, DamageGoesThroughArmourWithAFloor) {
  struct Case {
    float damage;
    float armour;
    float expectedLoss;
  };
  // 3 against 5 would be negative, so the floor of 0.2 applies; 30 - 5 = 25 is the plain case. The
  // last row shows a ceiling too: 5000 against no armour takes 1000.
  const Case cases[] = {{3, 5, 0.2f}, {30, 5, 25}, {5000, 0, 1000}};
  for (const Case& c : cases) {
    stats->Stats[1].StartingValue = 0;  // keep Mana, irrelevant
    StatController::StatEntry* hp = stats->GetStatEntry(StatType::Hp);
    hp->StartingMaxValue = 2000;
    // The maximum must be recalculated before health is added, since the addition is held to the
    // current maximum and would otherwise stop short of 2000.
    stats->CalcStatMaxValue(StatType::Hp);
    stats->AddStatValue(StatType::Hp, 2000);
    stats->GetStatEntry(StatType::Armor)->StartingValue = c.armour;
    stats->CalcStatValue(StatType::Armor);
    // A hit is dropped in the HIT state, so the state left by the previous case must be cleared
    // first.
    player->state = STATE::IDLE;
    player->ApplyDamage(Melee(c.damage));
    EXPECT_FLOAT_EQ(Hp(), 2000 - c.expectedLoss) << c.damage << " against " << c.armour;
    EXPECT_FLOAT_EQ(lifeBar->value(), Hp() / 2000);
  }
}

TEST_F(PlayerControllerTest, HitsAreDroppedWhileHurtDyingOrReviving) {
  for (STATE ignoring : {STATE::HIT, STATE::DYING, STATE::RESPAWN}) {
    player->state = ignoring;
    player->ApplyDamage(Melee(50));
    // With armour 5 a hit that counted would leave 100 - 45 = 55.
    EXPECT_EQ(Hp(), 100.0f);
  }
}

TEST_F(PlayerControllerTest, ExactlyNoHealthLeftStartsDyingAndEndsByMode) {
  struct Case {
    GAME_MODE mode;
    bool pausedForRevive;
    int survivalKilled;
  };
  auto* survival = engine::GameObject::Create("Survival")->AddComponent<SurvivalProbe>();
  player->survival = survival->gameObject();
  // The probe is not reset between rounds, so its expected count is a running total: 0 after the
  // dungeon death, 1 after the survival one.
  for (const Case c : {Case{GAME_MODE::DUNGEON, true, 0}, Case{GAME_MODE::SURVIVAL, false, 1}}) {
    Globals::gameMode = c.mode;
    player->ApplyDamage(Melee(105));  // armour 5: exactly the 100 left
    EXPECT_EQ(Hp(), 0.0f);
    EXPECT_EQ(player->state, STATE::DYING);
    EXPECT_FALSE(body->detectCollisions());
    // Long enough for the death to run to its end, where the game mode decides between pausing for
    // a revival and telling the survival manager.
    StepSeconds(1.1);
    EXPECT_EQ(Globals::paused, c.pausedForRevive);
    EXPECT_EQ(survival->killed, c.survivalKilled);
    // The pause is undone by hand; with scaled time stopped, the revival below would not advance.
    Globals::paused = false;
    engine::Time::set_timeScale(1.0f);
    ASSERT_TRUE(player->Revive(nullptr));
    // The revival has to finish before the next round, because a hit during RESPAWN is dropped and
    // the hero would not die again.
    StepSeconds(1.1);
  }
}

TEST_F(PlayerControllerTest, RefusedRequestsWhileDying) {
  Kill();
  player->ChangeState(STATE::WALK);
  EXPECT_EQ(player->state, STATE::DYING);
  // SPAWN is let through where WALK is refused. It leads to IDLE but restores no health.
  player->ChangeState(STATE::SPAWN);
  EXPECT_EQ(player->state, STATE::IDLE);
  EXPECT_EQ(Hp(), 0.0f);
}

TEST_F(PlayerControllerTest, RevivalByPrice) {
  engine::GameObject::Create("PopUp")->AddComponent<PopUpManager>();
  EXPECT_FALSE(player->Revive(nullptr));  // alive
  Kill();
  const ItemCost tooDear(1000000, ItemCost::CURRENCY_TYPE::Gold);
  // A refused payment must leave the hero dying, so that another offer can still be accepted.
  EXPECT_FALSE(player->Revive(&tooDear));
  EXPECT_EQ(player->state, STATE::DYING);
  // A null cost means a free revival. It refills health and blocks skills until the revival is
  // over.
  EXPECT_TRUE(player->Revive(nullptr));
  EXPECT_EQ(player->state, STATE::RESPAWN);
  EXPECT_EQ(Hp(), 100.0f);
  EXPECT_TRUE(skills->skillsBlocked);
  // Triggers and bodies meet the revived hero again.
  EXPECT_TRUE(body->detectCollisions());
}

TEST_F(PlayerControllerTest, TheRevivalLastsItsClipAndDelayThenUnblocksSkills) {
  player->respawnDelay = 0.5f;
  Kill();
  // Lets the death finish before the revival, so the times measured below belong to the revival
  // alone.
  StepSeconds(1.2);
  engine::Time::set_timeScale(1.0f);  // the death paused the game for the revive screen
  ASSERT_TRUE(player->Revive(nullptr));
  // Held throughout to show that a pressed attack does not cut the revival short. It may start a
  // swing as soon as the revival ends, so the end state is checked just as not RESPAWN.
  HoldAttack(true);
  StepSeconds(1.4);
  EXPECT_EQ(player->state, STATE::RESPAWN);
  EXPECT_TRUE(skills->skillsBlocked);
  player->ApplyDamage(Melee(50));
  EXPECT_EQ(Hp(), 100.0f);
  // Still reviving at 1.4 s and done by 1.6 s: the 0.5 s delay comes on top of a clip of about 1
  // s.
  StepSeconds(0.2);
  EXPECT_NE(player->state, STATE::RESPAWN);
  EXPECT_FALSE(skills->skillsBlocked);
}

TEST_F(PlayerControllerTest, ASkillCastDuringTheRevivalStillUnblocksSkills) {
  Kill();
  ASSERT_TRUE(player->Revive(nullptr));
  // The cast leaves RESPAWN before the revival has run its time. The block must be lifted on this
  // path as well, or skills would stay blocked for good.
  player->DoSkill("magic");
  EXPECT_EQ(player->state, STATE::SKILL);
  EXPECT_FALSE(skills->skillsBlocked);
}

TEST_F(PlayerControllerTest, LowHealthTint) {
  struct Case {
    float hp;
    float alpha;
  };
  // The tint is absent down to half health and then rises evenly, as 1 - hp / 50: 25 gives 0.5 and
  // 0 gives 1.
  for (const Case c : {Case{100, 0}, Case{60, 0}, Case{50, 0}, Case{25, 0.5f}, Case{0, 1}}) {
    stats->GetStatEntry(StatType::Hp)->StartingValue = c.hp;
    stats->CalcStatValue(StatType::Hp);
    player->UpdateUIBars();
    EXPECT_FLOAT_EQ(tint->alpha(), c.alpha) << c.hp;
  }
  EXPECT_FLOAT_EQ(manaBar->value(), 0.5f);
}

TEST_F(PlayerControllerTest, HoldingPlaysTheComboRoundAndATapOneSwing) {
  HoldAttack(true);
  // The round wraps from swing 3 back to 1, and the fifth swing has begun before 2.5 s are over.
  EXPECT_THAT(Swings(2.5), ElementsAre(1, 2, 3, 1, 2));
  HoldAttack(false);
  // The result is dropped on purpose; this just lets the running swing finish after the release.
  Swings(1.5);
  EXPECT_NE(player->state, STATE::ATTACK);

  StepSeconds(0.6);
  HoldAttack(true);
  StepFrames(2);
  // Two frames of pressing still play the first swing, and no second one follows.
  HoldAttack(false);
  EXPECT_THAT(Swings(1.5), ElementsAre(1));
  EXPECT_NE(player->state, STATE::ATTACK);
}

TEST_F(PlayerControllerTest, KeyLStartsACombo) {
  engine::Input::SimulateKeyDown(engine::KeyCode::L);
  StepFrames(1);
  // Released before counting, so the key acts as a tap and gives a single swing.
  engine::Input::SimulateKeyUp(engine::KeyCode::L);
  EXPECT_EQ(player->state, STATE::ATTACK);
  EXPECT_THAT(Swings(1.5), ElementsAre(1));
}

TEST_F(PlayerControllerTest, TheBarRefreshFrameDoesNotSeeTheAttackButton) {
  // The next frame refreshes the bars, and takes the input's place.
  player->lastBarsCheck = engine::Time::time() - 0.5f;
  HoldAttack(true);
  StepFrames(1);
  EXPECT_NE(player->state, STATE::ATTACK);
  // The press is delayed by a frame, not lost, because the button is still down when input is read
  // again.
  StepFrames(1);
  EXPECT_EQ(player->state, STATE::ATTACK);
}

TEST_F(PlayerControllerTest, ASkillInterruptsTheComboWithoutWalking) {
  HoldAttack(true);
  StepSeconds(0.2);
  player->DoSkill("magic");
  // Releasing attack after the cast must not drag the hero out of SKILL, although it would
  // normally end the combo.
  HoldAttack(false);
  StepSeconds(0.1);
  EXPECT_TRUE(player->wasInterrupted);
  EXPECT_EQ(player->state, STATE::SKILL);
  // The return to walking is a coroutine of its own, started here by hand; 0.6 s covers its 0.5 s
  // wait.
  player->StartCoroutine(player->YieldFromSkillToWalk(0.5f));
  StepSeconds(0.6);
  EXPECT_NE(player->state, STATE::SKILL);
}

TEST_F(PlayerControllerTest, DefenceHoldsWhilePressedAndAttackBreaksIt) {
  HoldDefence(true);
  StepFrames(1);
  EXPECT_EQ(player->state, STATE::DEFEND);
  StepSeconds(0.5);
  EXPECT_EQ(player->state, STATE::DEFEND);
  HoldAttack(true);
  // Defence is still pressed here, so reaching ATTACK shows that the attack wins over it.
  StepFrames(2);
  EXPECT_EQ(player->state, STATE::ATTACK);
  HoldAttack(false);
  HoldDefence(false);
  StepFrames(2);
  EXPECT_EQ(player->state, STATE::IDLE);  // the release stopped the combo
}

TEST_F(PlayerControllerTest, TheDefenceButtonCannotCutTheRevivalShort) {
  Kill();
  ASSERT_TRUE(player->Revive(nullptr));
  HoldDefence(true);
  StepFrames(2);
  // Leaving RESPAWN early would also end the time in which hits are dropped.
  EXPECT_EQ(player->state, STATE::RESPAWN);
}

TEST_F(PlayerControllerTest, BadEquipmentIndexesChangeNothing) {
  ClearLog();
  ItemInfo info;
  info.itemIndex = 3;
  player->ChangeWeapon(info);
  player->ChangeArmor(-1);
  // The hero has no equipment here, so both indexes are out of range. They are refused before
  // anything is saved, as the untouched profile and the missing preference key show.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("weapon index 3 is outside the 0 items"),
                                    HasSubstr("armour index -1 is outside the 0 items")));
  EXPECT_EQ(Profile::currentWeapon(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Current Armor"));
}

}  // namespace
}  // namespace hero_test

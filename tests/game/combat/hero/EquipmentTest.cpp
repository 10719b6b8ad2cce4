/*
 * Checks the hero's weapons, armour and item buffs from creation through swaps, swings, parries
 * and hit flashes. Build stores a weapon index and adds the items while the hero is still
 * inactive, so the hero's creation hooks find them in place. The tests then call the trigger
 * handlers directly instead of moving bodies, and read the results from the enemies' hit lists,
 * the stats, the hero's state and the names of the materials. Several also read the log, where
 * refused input must show up as an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/Armor.h"
#include "game/combat/hero/ItemBuffs.h"
#include "game/combat/hero/Weapon.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace hero_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Makes a new material on each call. The tests compare names, not objects, so two materials with
// one name count as the same look.
std::shared_ptr<engine::Material> Named(const std::string& name) {
  return std::make_shared<engine::Material>(name);
}

class EquipmentTest : public HeroFixture {
 protected:
  // Three weapons and two armour sets under the hero, all switched on as a careless
  // template might leave them, and the hero's body and hair.
  void Build(int savedWeapon = 0) {
    // Must come before MakeHero, because the hero reads the saved index during creation. Set
    // later, it would not affect which weapon stays on.
    engine::PlayerPrefs::SetInt("Current Weapon", savedWeapon);
    // The callback runs inside MakeHero, before the hero is switched on, so capturing by reference
    // is fine and the items exist when the creation hooks run.
    MakeHero(Clips{}, [&](GameObject& heroObject) {
      GameObject* model = GameObject::Create("barbarian_01");
      model->transform()->SetParent(heroObject.transform());
      // The body gets no material here; the "body0" seen after creation comes from the active
      // armour. Armour that finds no such body logs a message, as the test with the "bare" item
      // shows.
      bodyRenderer = AddChild(*model, "barbarian")->AddComponent<engine::Renderer>();
      hairRenderer = AddChild(*model, "barbarian_hair")->AddComponent<engine::Renderer>();
      hairRenderer->set_sharedMaterial(Named("hair"));
      auto* heroController = heroObject.GetComponent<PlayerController>();
      for (int i = 0; i < 3; ++i) {
        GameObject* item = AddChild(heroObject, "weapon" + std::to_string(i));
        item->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
        weapons.push_back(item->AddComponent<Weapon>());
        auto* buffs = item->AddComponent<ItemBuffs>();
        // The amounts are indexed by level from 0, so levels 0 to 4 are valid: level 4 adds 5 and
        // turns a Damage of 10 into 15.
        buffs->buffsByLevel.push_back(
            StatModifierByLevel(StatType::Damage, StatModifierType::Additive, {1, 2, 3, 4, 5}));
        heroController->Weapons.emplace_back(item);
      }
      for (int i = 0; i < 2; ++i) {
        GameObject* item = AddChild(heroObject, "armour" + std::to_string(i));
        item->AddComponent<engine::Renderer>();
        auto* armour = item->AddComponent<Armor>();
        armour->armorMaterial = Named("own");
        armour->hitMaterial = Named("hit");
        armour->heroBodyMaterial = Named("body" + std::to_string(i));
        GameObject* piece = AddChild(*item, "piece");
        piece->AddComponent<engine::Renderer>();
        armour->armorPieces.emplace_back(piece);
        armour->armorPiecesMaterials.push_back(Named("piece"));
        armour->armorPiecesHitMaterials.push_back(Named("pieceHit"));
        armours.push_back(armour);
        auto* buffs = item->AddComponent<ItemBuffs>();
        // Raises the maximum, not just the value: level 1 picks 20 and takes the maximum from 100
        // to 120.
        StatModifierByLevel maxHp(StatType::Hp, StatModifierType::AdditiveMaxValue,
                                  {10, 20, 30, 40, 50});
        buffs->buffsByLevel.push_back(maxHp);
        heroController->Armors.emplace_back(item);
      }
    });
  }

  static GameObject* AddChild(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent.transform());
    return child;
  }

  // A renderer without a material reads as "none", so a failed comparison prints a name and no
  // null is dereferenced.
  static std::string MaterialOf(engine::Renderer* renderer) {
    return renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : "none";
  }

  enemy01* MakeEnemy() {
    GameObject* go = GameObject::Create("enemy");
    go->set_tag("Enemy");
    go->set_layer(13);
    go->AddComponent<engine::CharacterController>();
    return go->AddComponent<enemy01>();
  }

  // The enemy's CharacterController doubles as its collider, so it can be passed straight to the
  // trigger handlers.
  static engine::Collider* ColliderOf(enemy01* enemy) {
    return enemy->GetComponent<engine::CharacterController>();
  }

  // Filled by Build in the same order as the hero's own lists, so an index here means the same
  // item there. The pointers do not own the components.
  std::vector<Weapon*> weapons;
  std::vector<Armor*> armours;
  engine::Renderer* bodyRenderer = nullptr;
  engine::Renderer* hairRenderer = nullptr;
};

TEST_F(EquipmentTest, OnlyTheCurrentItemsStayOnAtCreation) {
  Build(2);
  EXPECT_FALSE(weapons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(weapons[1]->gameObject()->activeSelf());
  EXPECT_TRUE(weapons[2]->gameObject()->activeSelf());
  EXPECT_EQ(player->activeWeapon.get(), weapons[2]);
  // Build saves no armour index, so the first set is the current one.
  EXPECT_TRUE(armours[0]->gameObject()->activeSelf());
  EXPECT_FALSE(armours[1]->gameObject()->activeSelf());
  EXPECT_EQ(MaterialOf(bodyRenderer), "body0");
}

TEST_F(EquipmentTest, ASavedIndexOutsideTheListIsRefused) {
  // Three weapons allow indices 0 to 2. The refused 7 must leave one error in the log and fall
  // back to 0.
  Build(7);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Current Weapon index 7 is outside the 3 items")));
  EXPECT_EQ(Profile::currentWeapon(), 0);
}

TEST_F(EquipmentTest, ChangesAreSavedOnlyInTheCampaign) {
  Build();
  ItemInfo info;
  info.itemIndex = 1;
  player->ChangeWeapon(info);
  player->ChangeArmor(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Current Weapon"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Current Armor"), 1);
  EXPECT_FALSE(weapons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(weapons[1]->gameObject()->activeSelf());
  EXPECT_EQ(MaterialOf(bodyRenderer), "body1");

  // From here swaps still take effect on the hero, but both saved indices must keep the 1 written
  // in the campaign.
  Globals::gameMode = GAME_MODE::SURVIVAL;
  info.itemIndex = 2;
  player->ChangeWeapon(info);
  player->ChangeArmor(0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Current Weapon"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Current Armor"), 1);
  EXPECT_EQ(player->activeWeapon.get(), weapons[2]);
}

TEST_F(EquipmentTest, ASwingHitsEachEnemyOnceAndOnlyDuringAnAttack) {
  Build();
  Weapon* weapon = player->activeWeapon.get();
  std::vector<enemy01*> enemies;
  // One more than a swing records: twelve enemies fit, and the thirteenth shows what happens
  // beyond that.
  for (int i = 0; i < 13; ++i) enemies.push_back(MakeEnemy());
  weapon->OnTriggerEnter(ColliderOf(enemies[0]));  // walking: nothing
  EXPECT_TRUE(enemies[0]->hits.empty());

  player->state = STATE::ATTACK;
  weapon->ClearEnemiesHit();
  for (enemy01* enemy : enemies) weapon->OnTriggerEnter(ColliderOf(enemy));
  // This enemy and the next are already recorded for the swing, so neither a second entry nor a
  // stay may add a hit.
  weapon->OnTriggerEnter(ColliderOf(enemies[0]));
  weapon->OnTriggerStay(ColliderOf(enemies[1]));
  EXPECT_EQ(enemies[0]->hits.size(), 1u);
  ASSERT_EQ(enemies[1]->hits.size(), 1u);
  // The damage equals the hero's starting Damage stat of 10, as no weapon buff is active.
  EXPECT_EQ(enemies[1]->hits[0].damage, 10.0f);
  EXPECT_EQ(enemies[1]->hits[0].ragdollOnKillForce, engine::Vector2(225, 80));
  // The thirteenth is hurt but not recorded, so entering again hurts it again.
  weapon->OnTriggerEnter(ColliderOf(enemies[12]));
  EXPECT_EQ(enemies[12]->hits.size(), 2u);
  // Thirteen first hits and the repeated one on the last enemy make 14; the two refused repeats do
  // not count.
  EXPECT_EQ(skills->enemiesHit, 14);
  // The next swing may hit again, also an enemy that was already in reach.
  weapon->ClearEnemiesHit();
  // A stay alone must be enough, since an enemy already inside the trigger produces no new entry
  // when the next swing starts.
  weapon->OnTriggerStay(ColliderOf(enemies[0]));
  EXPECT_EQ(enemies[0]->hits.size(), 2u);
}

TEST_F(EquipmentTest, BuffsHealByModeAndComeOffOnlyAtTheirLevel) {
  Build();
  auto* armourBuffs = armours[0]->GetComponent<ItemBuffs>();
  struct Case {
    bool started;
    Constants::GAME_MODE mode;
    float hpAfter;
  };
  // Each case starts at 80 health and raises the maximum by 20. Before the level starts, or in
  // survival, health rises along with it to 100; in a dungeon already under way it stays at 80, so
  // swapping armour there does not heal.
  const Case cases[] = {{false, Constants::GAME_MODE::DUNGEON, 100},
                        {true, Constants::GAME_MODE::DUNGEON, 80},
                        {true, Constants::GAME_MODE::SURVIVAL, 100}};
  for (const Case& c : cases) {
    stats->AddStatValue(StatType::Hp, -20);
    Profile::m_levelHasStarted = c.started;
    Constants::gameMode = c.mode;
    armourBuffs->ActivateStatMods(1);
    ASSERT_EQ(armourBuffs->statController.get(), stats);
    StepFrames(1);
    EXPECT_EQ(stats->GetStatMaxValue(StatType::Hp), 120.0f);
    EXPECT_EQ(Hp(), c.hpAfter);
    armourBuffs->DeactivateStatMods(2);  // another level removes nothing
    EXPECT_EQ(stats->GetStatMaxValue(StatType::Hp), 120.0f);
    armourBuffs->DeactivateStatMods(1);
    EXPECT_EQ(stats->GetStatMaxValue(StatType::Hp), 100.0f);
    // Refills for the next case. The value is capped at the maximum, so 80 + 100 ends at 100 and
    // the next pass again begins from 100 - 20 = 80.
    stats->AddStatValue(StatType::Hp, 100);
  }
  // Empties the log so that the exact match below sees only the error from level 5.
  ClearLog();
  player->ActivateWeaponStatMods(5);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("level 5 is outside the 5 amounts")));
  // A refused level must change nothing, so Damage keeps its base value.
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 10.0f);
  player->ActivateWeaponStatMods(4);
  EXPECT_EQ(stats->GetStatValue(StatType::Damage), 15.0f);
}

// Outside a hero there are no stats to change, so both calls must pass quietly, without an error
// in the log.
TEST_F(EquipmentTest, AnItemWithoutAHeroAddsNothing) {
  GameObject* loose = GameObject::Create("loose");
  auto* buffs = loose->AddComponent<ItemBuffs>();
  buffs->buffsByLevel.push_back(
      StatModifierByLevel(StatType::Damage, StatModifierType::Additive, {1, 2, 3, 4, 5}));
  buffs->ActivateStatMods(1);
  buffs->DeactivateStatMods(1);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(EquipmentTest, AHitFlashRestoresEvenWhenCutShort) {
  Build();
  engine::Renderer* own = armours[0]->GetComponent<engine::Renderer>();
  engine::Renderer* piece = armours[0]->armorPieces[0]->GetComponent<engine::Renderer>();
  // One blow must flash all four renderers: the armour, the body and the hair take the armour's
  // hit material, while each piece takes its own.
  player->ApplyDamage(DamageInfo(20, DamageInfo::ATTACK_TYPE::ARROW, {0, 0}));
  EXPECT_EQ(MaterialOf(own), "hit");
  EXPECT_EQ(MaterialOf(bodyRenderer), "hit");
  EXPECT_EQ(MaterialOf(hairRenderer), "hit");
  EXPECT_EQ(MaterialOf(piece), "pieceHit");
  StepSeconds(0.2);
  EXPECT_EQ(MaterialOf(own), "own");
  EXPECT_EQ(MaterialOf(bodyRenderer), "body0");
  EXPECT_EQ(MaterialOf(hairRenderer), "hair");
  EXPECT_EQ(MaterialOf(piece), "piece");

  // No time passes between the start of this flash and the swap, so it cannot run out by itself:
  // the change of armour has to restore the materials. The body then shows the new set's material,
  // not the old one's.
  armours[0]->StartCoroutine(armours[0]->HitFlash());
  player->ChangeArmor(1);
  EXPECT_EQ(MaterialOf(own), "own");
  EXPECT_EQ(MaterialOf(hairRenderer), "hair");
  EXPECT_EQ(MaterialOf(bodyRenderer), "body1");
}

TEST_F(EquipmentTest, AnArmourWithoutAHeroBodySkipsIt) {
  MakeHero();
  ClearLog();
  GameObject* item = GameObject::Create("bare");
  // Kept inactive while the component is added and its material set, so the creation hooks run
  // only at SetActive(true), with the field filled in.
  item->SetActive(false);
  auto* armour = item->AddComponent<Armor>();
  armour->hitMaterial = Named("hit");
  item->SetActive(true);
  EXPECT_THAT(Logged(), testing::Contains("Could not find hero body for armor: bare"));
  // There is no body, hair or renderer to change here, and the flash must still run to its end
  // without an error.
  armour->StartCoroutine(armour->HitFlash());
  StepSeconds(0.2);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(EquipmentTest, TheParryRecoilStopsWithItsWeapon) {
  Build();
  GameObject* shieldObject = GameObject::Create("shield");
  auto* shieldCollider = shieldObject->AddComponent<engine::BoxCollider>();
  player->shield = shieldObject;
  enemy01* enemy = MakeEnemy();
  GameObject* blade = GameObject::Create("blade");
  auto* weapon = blade->AddComponent<EnemyWeaponCollision>();
  weapon->SetParent(enemy);
  StepFrames(1);
  // The pass that removes the weapon has to come last, because it leaves the blade inactive and
  // nothing switches it on again.
  for (bool removeWeapon : {false, true}) {
    player->state = STATE::DEFEND;
    weapon->AllowWeaponHit(1.0f);
    weapon->OnTriggerEnter(shieldCollider);
    EXPECT_EQ(player->state, STATE::ATTACK_DEFENDED);
    // The shield takes the whole blow, so health stays full in both passes.
    EXPECT_EQ(Hp(), 100.0f);
    if (removeWeapon) blade->SetActive(false);
    StepSeconds(0.3);
    // The recoil ends through the weapon: while the blade is active, 0.3 s brings the hero back to
    // IDLE. Once the blade is switched off that step no longer runs, and the hero stays in
    // ATTACK_DEFENDED.
    EXPECT_EQ(player->state, removeWeapon ? STATE::ATTACK_DEFENDED : STATE::IDLE);
  }
}

}  // namespace
}  // namespace hero_test

// Every enemy and boss template, the projectile and the life bar load and meet
// the rules the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/enemies/Arrow.h"
#include "game/combat/enemies/EnemyBehaviour.h"
#include "game/combat/enemies/EnemyConfig.h"
#include "game/combat/enemies/EnemyForwardHit.h"
#include "game/combat/enemies/EnemyLifeBar.h"
#include "game/combat/enemies/EnemyRagBodyPart.h"
#include "game/combat/enemies/EnemyRagdollController.h"
#include "game/combat/enemies/EnemyWeaponCollision.h"
#include "game/combat/enemies/enemy01.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/widgets/UIFollowTarget.h"
#include "platform/widgets/UISlider.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

// The names are joined to "Prefabs/" to load each template, so they must match the stored names.
// None here may start with "boss_", because that prefix alone decides whether isBoss is expected
// to be true.
const std::vector<std::string> kEnemies = {"skeleton",      "skeleton_archer", "zombie", "goblin",
                                           "goblin_archer", "goblin_shaman",   "spider", "orc",
                                           "dark_knight",   "wraith"};
// Each of these starts with "boss_", which puts it under the boss rules below. The list must also
// keep four casters of the DRAGON type, one for each breath colour, or the comparison after the
// loop fails.
const std::vector<std::string> kBosses = {
    "boss_gravekeeper", "boss_bone_knight", "boss_lich",         "boss_goblin_warlord",
    "boss_goblin_king", "boss_broodmother", "boss_spider_queen", "boss_orc_chieftain",
    "boss_iron_golem",  "boss_wraith_lord", "boss_demon_lord"};

using EnemyTemplatesTest = EnemyFixture;

// Walks the ten enemies and eleven bosses through one set of rules, then compares the colours
// gathered from the boss casters. An ASSERT that fails leaves the whole test, so the templates
// after that one go unchecked, while a failed EXPECT lets the loop carry on. ASSERT is therefore
// used mostly where the next lines would dereference the pointer.
TEST_F(EnemyTemplatesTest, EveryEnemyAndBossMeetsTheRules) {
  const int32_t enemyLayer = engine::LayerMask::NameToLayer("Enemy");
  std::vector<std::string> all = kEnemies;
  all.insert(all.end(), kBosses.begin(), kBosses.end());
  std::vector<DamageInfo::ATTACK_TYPE> casterColours;
  for (const std::string& name : all) {
    // Adds the template's name to each failure reported inside this pass, since the checks
    // themselves rarely say which template they were looking at.
    SCOPED_TRACE(name);
    const engine::GameObject* stored = engine::Resources::Load("Prefabs/" + name);
    ASSERT_NE(stored, nullptr);
    // A copy, whose creation hooks have run as a pooled enemy's have.
    const engine::GameObject* prefab = engine::Instantiate(*stored);
    const enemy01* enemy = prefab->GetComponent<enemy01>();
    ASSERT_NE(enemy, nullptr);
    // Searching backwards from position 0 can match only at the start: "boss_lich" gives 0 and is
    // a boss, "skeleton" gives npos and is not.
    const bool boss = name.rfind("boss_", 0) == 0;
    EXPECT_EQ(enemy->isBoss, boss);
    EXPECT_EQ(prefab->layer(), enemyLayer);
    EXPECT_NE(prefab->GetComponent<engine::CharacterController>(), nullptr);
    ASSERT_NE(prefab->GetComponent<EnemyConfig>(), nullptr);
    ASSERT_NE(prefab->GetComponent<EnemyBehaviour>(), nullptr);
    EXPECT_GE(enemy->visionRadius, 20.0f);
    // Clips the set-up and the routines play, with lengths.
    const engine::Animation* clips = enemy->myAnimation.get();
    ASSERT_NE(clips, nullptr);
    for (const char* clip :
         {"walk", "run", "idle1", "attack1", "attack2", "attack3", "hit1", "death1"}) {
      // Must stay ahead of the length check, which dereferences the same state. A clip that exists
      // but has zero length fails as well.
      ASSERT_NE(clips->GetState(clip), nullptr) << clip;
      EXPECT_GT(clips->GetState(clip)->length(), 0.0f) << clip;
    }
    EXPECT_GT(enemy->audioWeapon.length, 0.0f);
    EXPECT_GT(enemy->audioDeath.length, 0.0f);
    // Renderers with their normal and hit looks.
    ASSERT_NE(enemy->mainRenderer.get(), nullptr);
    EXPECT_NE(enemy->mainMat, nullptr);
    EXPECT_NE(enemy->mainHitMat, nullptr);
    // The three lists have to be equally long, so that an index valid for a renderer is also valid
    // for its normal and its hit material. Empty lists pass, which suits a template with a main
    // renderer only.
    EXPECT_EQ(enemy->extraRenderers.size(), enemy->extraMats.size());
    EXPECT_EQ(enemy->extraRenderers.size(), enemy->extraHitMats.size());
    // A ragdoll, hip first, whose parts rest: kinematic, colliders off.
    const auto parts = prefab->GetComponentsInChildren<EnemyRagBodyPart>(true);
    ASSERT_FALSE(parts.empty());
    // The order of the parts matters here: the first one found must be the hip, so a part placed
    // ahead of it in the hierarchy breaks the rule. The check for an empty list above is what
    // makes parts[0] valid.
    EXPECT_EQ(parts[0]->gameObject()->name(), "hip");
    for (const EnemyRagBodyPart* part : parts) {
      EXPECT_FALSE(part->enabled());
      EXPECT_TRUE(part->GetComponent<engine::Rigidbody>()->isKinematic());
      EXPECT_FALSE(part->GetComponent<engine::Collider>()->enabled());
      EXPECT_EQ(part->gameObject()->tag(), "Untagged");
    }
    EXPECT_NE(prefab->GetComponent<EnemyRagdollController>(), nullptr);
    // Melee kinds swing weapon triggers, untagged so the hero's blows pass them;
    // the others shoot from a launch point.
    const bool shooter =
        enemy->enemyType == ENEMY_TYPE::GOBLIN_ARCHER || enemy->enemyType == ENEMY_TYPE::DRAGON;
    const auto weapons = prefab->GetComponentsInChildren<EnemyWeaponCollision>(true);
    if (shooter) {
      EXPECT_TRUE(weapons.empty());
      EXPECT_NE(enemy->projectileLaunchPoint.get(), nullptr);
    } else {
      // Without this the loop below would pass on a melee template that has no weapon at all, as
      // it would have nothing to check.
      ASSERT_FALSE(weapons.empty());
      for (const EnemyWeaponCollision* weapon : weapons) {
        EXPECT_EQ(weapon->gameObject()->tag(), "Untagged");
        EXPECT_EQ(weapon->gameObject()->layer(), enemyLayer);
        EXPECT_TRUE(weapon->GetComponent<engine::Collider>()->isTrigger());
      }
    }
    if (enemy->enemyType == ENEMY_TYPE::GOBLIN_ARCHER) {
      EXPECT_EQ(enemy->damInfoAttackType, DamageInfo::ATTACK_TYPE::ARROW);
      // Both ends are allowed: an archer that attacks from 8 or from 10 passes, one from 7.9 or
      // 10.1 fails.
      EXPECT_GE(enemy->attackDistance, 8.0f);
      EXPECT_LE(enemy->attackDistance, 10.0f);
    }
    if (enemy->enemyType == ENEMY_TYPE::DRAGON) {
      EXPECT_EQ(prefab->GetComponent<EnemyBehaviour>()->behaviourType,
                ENEMY_BEHAVIOUR_TYPE::DEFENSIVE);
      // Compares the enumerators by number, so the breath colours must stay numbered from
      // DRAGONBREATH_R upwards. A colour numbered below it would be refused here.
      EXPECT_GE(static_cast<int>(enemy->damInfoAttackType),
                static_cast<int>(DamageInfo::ATTACK_TYPE::DRAGONBREATH_R));
      // Only bosses are gathered. An ordinary caster may share a colour with a boss, as it has to
      // meet nothing but the lower bound above.
      if (boss) casterColours.push_back(enemy->damInfoAttackType);
    }
    // Tagged colliders: a boss is met only through its hit box.
    int tagged = 0;
    for (const engine::Collider* collider :
         prefab->GetComponentsInChildren<engine::Collider>(true)) {
      // Counts colliders, not objects, so two colliders on one tagged object make 2 and fail. The
      // rule holds for ordinary enemies too: exactly one collider in the whole hierarchy carries
      // the tag.
      if (collider->gameObject()->CompareTag("Enemy")) ++tagged;
    }
    EXPECT_EQ(tagged, 1);
    if (boss) {
      const EnemyForwardHit* hitBox = prefab->GetComponentInChildren<EnemyForwardHit>(true);
      ASSERT_NE(hitBox, nullptr);
      // Compares identity with the copy, not with the stored template. The reference therefore has
      // to point at the root of the same copy; one still aimed at the stored object would fail.
      EXPECT_EQ(hitBox->parentObj.get(), prefab);
      EXPECT_TRUE(hitBox->GetComponent<engine::Rigidbody>()->isKinematic());
      EXPECT_GT(prefab->GetComponent<EnemyConfig>()->dropAmountBoss, 1);
    }
  }
  // Sorting removes the influence of the order in kBosses. The expected list must follow the
  // enumerators' numeric order, R, G, B, Y, and the equality then demands one boss for each
  // colour: a duplicate, a fifth caster or a missing colour all fail.
  std::sort(casterColours.begin(), casterColours.end());
  EXPECT_EQ(casterColours,
            (std::vector<DamageInfo::ATTACK_TYPE>{
                DamageInfo::ATTACK_TYPE::DRAGONBREATH_R, DamageInfo::ATTACK_TYPE::DRAGONBREATH_G,
                DamageInfo::ATTACK_TYPE::DRAGONBREATH_B, DamageInfo::ATTACK_TYPE::DRAGONBREATH_Y}));
  // The message is built only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Spawns all 21 kinds into one scene and leaves them there together, so the log checked at the end
// covers every set-up and the time that follows it.
TEST_F(EnemyTemplatesTest, EveryTemplateSetsUpWithoutComplaint) {
  std::vector<std::string> all = kEnemies;
  all.insert(all.end(), kBosses.begin(), kBosses.end());
  for (const std::string& name : all) {
    enemy01* enemy = Spawn(name);
    // Read before this test advances the clock, so it is the state the spawn itself leaves behind.
    EXPECT_EQ(enemy->state, STATE::SPAWN2) << name;
    EXPECT_GT(enemy->life, 0.0f) << name;
  }
  // Complaints can also come from work done in later frames, so time has to pass before the log is
  // read.
  StepSeconds(1.5);
  // Each logged error becomes a failure of its own, so one run shows them all; for warnings only
  // the first is printed.
  for (const std::string& error : Errors()) ADD_FAILURE() << error;
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// Reads the stored templates directly, without making copies, so these values must already be
// right as saved.
TEST_F(EnemyTemplatesTest, TheProjectileAndTheLifeBar) {
  const engine::GameObject* arrow = engine::Resources::Load("Prefabs/arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->layer(), engine::LayerMask::NameToLayer("EnemyProjectile"));
  EXPECT_TRUE(arrow->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_TRUE(arrow->GetComponent<engine::Rigidbody>()->isKinematic());
  const Arrow* projectile = arrow->GetComponent<Arrow>();
  // Covers five pairs of core and sparks: the plain one and one for each breath colour. All ten
  // references must be set, whichever look a given shot uses.
  for (const auto& look :
       {projectile->core, projectile->sparks, projectile->dragonCoreR, projectile->dragonSparksR,
        projectile->dragonCoreG, projectile->dragonSparksG, projectile->dragonCoreB,
        projectile->dragonSparksB, projectile->dragonCoreY, projectile->dragonSparksY}) {
    EXPECT_NE(look.get(), nullptr);
  }
  // The projectile passes the hero's shield and sword, and meets the hero.
  const int32_t layer = arrow->layer();
  // True means that the two layers ignore each other, so this expects no contact and the next
  // check expects contact.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(
      layer, engine::LayerMask::NameToLayer("PlayerWeapon")));
  EXPECT_FALSE(
      engine::Physics::GetIgnoreLayerCollision(layer, engine::LayerMask::NameToLayer("Player")));
  const engine::GameObject* bar = engine::Resources::Load("Prefabs/EnemyLifeBar2");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GetComponent<EnemyLifeBar>(), nullptr);
  EXPECT_NE(bar->GetComponentInChildren<UISlider>(true), nullptr);
  EXPECT_NE(bar->GetComponentInChildren<UIFollowTarget>(true), nullptr);
}

}  // namespace
}  // namespace enemy_test

/*
 * Loads the real game scene once for each saved character choice and checks that a single hero
 * remains, with the right name and type. The choice must be saved before the scene loads, since
 * the hub picks the variant while loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/SmoothFollow.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/core/hub/HubFixture.h"

namespace hub_test {
namespace {

// Pairs a saved character number with the object name and player type that must survive it.
struct Variant {
  int character;
  const char* kept;
  PlayerController::PLAYER_TYPE type;
};

class HeroVariantTest : public HubFixture, public ::testing::WithParamInterface<Variant> {};

// Both variants stand in the scene while its creation hooks run; the one the hub
// drops is never what the hero's look-ups bind.
TEST_P(HeroVariantTest, TheKeptVariantIsTheHeroEveryLookupFinds) {
  const Variant c = GetParam();
  engine::PlayerPrefs::SetInt("character", c.character);
  LoadGameScene();
  StepFrames(2);
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), c.kept);
  // Exactly one tagged object may be left, so the dropped variant must no longer be found by its
  // tag.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(hero->GetComponent<PlayerController>()->playerType, c.type);
  // The camera is checked only if a SmoothFollow exists; it must then follow the kept hero and not
  // the dropped one.
  if (SmoothFollow* follow = SmoothFollow::instance()) {
    EXPECT_EQ(follow->m_target.get(), hero->transform());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, HeroVariantTest,
    ::testing::Values(Variant{1, "warrior_opt", PlayerController::PLAYER_TYPE::WARRIOR},
                      Variant{0, "girl_warrior", PlayerController::PLAYER_TYPE::FEMALE_WARRIOR}));

}  // namespace
}  // namespace hub_test

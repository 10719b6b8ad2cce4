/*
 * Checks who may take a pickup, at what moment, and where its value goes. MakePickup builds an
 * inactive object, Init gives it an amount and activates it, and the tests then call
 * OnTriggerEnter by hand with a collider. Gold and gems are compared with a reading taken
 * beforehand, because the profile is shared state. Resource events end up in a recorder that SetUp
 * installs as the analytics service.
 */
#include "game/combat/hero/Pickup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace hero_test {
namespace {

using engine::GameObject;

// Keeps the resource events it is given.
class RecordingAnalytics : public services::GameAnalytics {
 public:
  struct Resource {
    services::ResourceFlowType flow;
    std::string currency;
    float amount;
    std::string itemType;
    std::string itemId;
  };
  void Initialize(const std::string&, const std::string&) override {}
  void NewProgressionEvent(services::ProgressionStatus, const std::string&, const std::string&,
                           const std::string&) override {}
  void NewResourceEvent(services::ResourceFlowType flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override {
    // The strings are copied into the record, so it stays valid after the caller's arguments are
    // gone.
    resources.push_back({flow, currency, amount, itemType, itemId});
  }
  void NewErrorEvent(services::ErrorSeverity, const std::string&) override {}
  std::vector<Resource> resources;
};

class PickupTest : public HeroFixture {
 protected:
  void SetUp() override {
    auto recorder = std::make_unique<RecordingAnalytics>();
    // The raw pointer has to be taken before the move, which leaves `recorder` empty. Ownership
    // passes to the installed service; `analytics` only observes it.
    analytics = recorder.get();
    services::GameAnalytics::Install(std::move(recorder));
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    MakeHero();
    heroCollider = body;
  }

  Pickup* MakePickup(PickupType type, int templateAmount = 1) {
    GameObject* go = GameObject::Create("chest");
    // Kept inactive so that the type and the template amount are set before the pickup wakes.
    go->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->set_isTrigger(true);
    // `rigid` refers to the pickup made last; a test that makes two loses its handle on the first
    // body.
    rigid = go->AddComponent<engine::Rigidbody>();
    auto* pickup = go->AddComponent<Pickup>();
    pickup->pickupType = type;
    pickup->m_amount = templateAmount;
    return pickup;
  }

  RecordingAnalytics* analytics = nullptr;
  engine::Collider* heroCollider = nullptr;
  engine::Rigidbody* rigid = nullptr;
};

TEST_F(PickupTest, AChestIsTakenOnceItHasSettledAndOncePerInit) {
  const int32_t before = Profile::gold();
  Pickup* chest = MakePickup(PickupType::Gold);
  chest->Init(15);
  rigid->set_isKinematic(true);
  rigid->set_velocity({0, 0, 0.2f});
  // Still sliding at 0.2, the chest refuses the hero but stays active, so a later touch can take
  // it.
  chest->OnTriggerEnter(heroCollider);
  EXPECT_EQ(Profile::gold(), before);
  EXPECT_TRUE(chest->gameObject()->activeSelf());
  rigid->set_velocity({0, 0, 0});
  chest->OnTriggerEnter(heroCollider);
  EXPECT_EQ(Profile::gold(), before + 15);
  EXPECT_EQ(Globals::levelGold, 15);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  // A taken chest is switched off and moved far below the level, not destroyed, which is why the
  // test can go on using the pointer.
  EXPECT_EQ(chest->transform()->position().y, -1000.0f);
  // A second touch after the payout must add nothing: the total stays at 15 above the start, not
  // 30.
  chest->OnTriggerEnter(heroCollider);
  EXPECT_EQ(Profile::gold(), before + 15);
}

TEST_F(PickupTest, OnlyTheHeroTakesItAndOnlyAfterInit) {
  Pickup* chest = MakePickup(PickupType::Gold);
  chest->gameObject()->SetActive(true);
  chest->OnTriggerEnter(heroCollider);  // never set up: knows no hero
  EXPECT_FALSE(chest->used);
  chest->Init(5);
  GameObject* other = GameObject::Create("enemy");
  // Now that Init has run, the refusal comes from comparing the collider's owner with the hero.
  chest->OnTriggerEnter(other->AddComponent<engine::SphereCollider>());
  EXPECT_FALSE(chest->used);
}

TEST_F(PickupTest, HealthHealsByTheTemplatesAmountAndGemsAreReported) {
  stats->AddStatValue(StatType::Hp, -50);
  Pickup* potion = MakePickup(PickupType::Health, 30);
  potion->Init(999);
  potion->OnTriggerEnter(heroCollider);
  // 100 - 50 + 30 = 80. The 999 given to Init plays no part for health; the template's 30 decides.
  EXPECT_EQ(Hp(), 80.0f);

  const int32_t gems = Profile::gem();
  Pickup* bossChest = MakePickup(PickupType::Gem);
  bossChest->Init(3);
  bossChest->OnTriggerEnter(heroCollider);
  EXPECT_EQ(Profile::gem(), gems + 3);
  const auto& events = analytics->resources;
  // One event in total also shows that the potion reported no resource. The ASSERT protects the
  // indexing below it.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].currency, "Gem");
  EXPECT_EQ(events[0].amount, 3.0f);
  EXPECT_EQ(events[0].itemType, "BossKill");
  EXPECT_EQ(events[0].itemId, "Gem");
}

}  // namespace
}  // namespace hero_test

// The revive offer on the game scene: the video limit per load, paying the
// hero's price, and giving up.

#include "game/ui/screens/ReviveScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "game/combat/STATE.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/services/ads/LocalAdService.h"
#include "tests/game/core/hub/HubFixture.h"

namespace {

using engine::GameObject;

// Runs on the real game scene and listens to the main camera, where a successful revive sends
// ResumeGame. Messages from loading are discarded, so a test sees just its own.
class ReviveScreenTest : public hub_test::HubFixture {
 protected:
  ReviveScreenTest() {
    LoadGameScene();
    StepFrames(2);
    AdsManager::SetupAdNetwork();
    Watch("_Main Camera");
    TakeEntries();
  }

  GameObject& Screen() { return Object("UI Root (2D)/ReviveScreen"); }
  // Dereferences the component without a check, so the scene's ReviveScreen object must carry one.
  ReviveScreen& Revive() { return *Screen().GetComponent<ReviveScreen>(); }
  bool VideoButtonShown() {
    return Object("UI Root (2D)/ReviveScreen/ReviveButtonVideo").activeSelf();
  }
  services::LocalAdService& ads() {
    return dynamic_cast<services::LocalAdService&>(services::AdService::Current());
  }
  // Reports the death through Globals, then steps one frame so the offer is up before a test looks
  // at it.
  void Die() {
    Globals::PlayerDied();
    StepFrames(1);
  }
};

TEST_F(ReviveScreenTest, TwoVideoRevivesPerLoadThenTheButtonIsGone) {
  // No scene is loaded between the deaths, so the count of used videos carries over. The third
  // offer still appears, but without its video button.
  for (int death = 0; death < 2; ++death) {
    Die();
    ASSERT_TRUE(Screen().activeSelf());
    EXPECT_TRUE(VideoButtonShown()) << death;
    Revive().ReviveButtonVideo();
    StepSeconds(ads().videoSeconds() + 0.1);
    EXPECT_FALSE(Screen().activeSelf()) << death;
    EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"_Main Camera: ResumeGame"}));
  }
  Die();
  EXPECT_TRUE(Screen().activeSelf());
  EXPECT_FALSE(VideoButtonShown());
}

TEST_F(ReviveScreenTest, ALimitOfNoneHidesTheVideoButtonAtTheFirstDeath) {
  // Set before the death, so that the offer already sees a limit of 0 when it opens.
  Revive().REVIVES_MAX_PER_MATCH = 0;
  Die();
  EXPECT_FALSE(VideoButtonShown());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ReviveScreenTest, ThePriceRevivesOnlyWhenTheWalletCanPay) {
  // The refused payment opens a popup, so a manager has to exist; one brought by the scene is
  // kept.
  if (!PopUpManager::instance) GameObject::Create("PopUp")->AddComponent<PopUpManager>();
  Die();
  PlayerController* hero = Globals::thePlayerController.get();
  hero->state = STATE::DEAD;  // the hero revives only while dying or dead
  hero->respawnCost = ItemCost(3, ItemCost::CURRENCY_TYPE::Gem);
  // One gem short of the price of 3: nothing is taken, the offer stays, a popup appears and the
  // game is not resumed.
  Profile::SetGem(2);
  Revive().ReviveButton();
  EXPECT_TRUE(Screen().activeSelf());
  EXPECT_EQ(Profile::gem(), 2);
  EXPECT_TRUE(PopUpManager::instance->inScreen);
  EXPECT_TRUE(TakeEntries().empty());
  Profile::SetGem(5);
  Revive().ReviveButton();
  EXPECT_FALSE(Screen().activeSelf());
  // Again 2, but now as the rest of 5 after paying 3.
  EXPECT_EQ(Profile::gem(), 2);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"_Main Camera: ResumeGame"}));
}

TEST_F(ReviveScreenTest, GivingUpShowsTheDefeat) {
  Die();
  Revive().DieButton();
  EXPECT_FALSE(Screen().activeSelf());
  EXPECT_TRUE(Object("UI Root (2D)/EndLevel").activeSelf());
  // Giving up must also mark the run as lost, not merely swap the screens.
  EXPECT_TRUE(Globals::lost);
}

}  // namespace

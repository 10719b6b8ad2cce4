/*
 * Runs AdsManager against the local ad service, whose outcome each test picks before asking for a
 * video. Stepping the clock past the video's length lets the service finish, and the tests then
 * look at the reward count, the time scale, the audio pause and the popup. The ad service and
 * AdsManager's pending reward are reached through statics, so the order of calls within a test
 * matters.
 */
#include "game/services/ads/AdsManager.h"

#include "game/core/Profile.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/services/ads/LocalAdService.h"
#include "platform/widgets/Localization.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/UIFixture.h"

namespace {

using Outcome = services::LocalAdService::VideoOutcome;

class AdsManagerTest : public testing_support::RuntimeFixture {
 protected:
  AdsManagerTest() {
    // Placed before the next line, which reads the popup's instance.
    testing_support::UIFixture::Place("Prefabs/PopUp");
    popup = PopUpManager::instance.get();
    AdsManager::SetupAdNetwork();
  }

  services::LocalAdService& ads() {
    // The cast is to a reference, so another kind of service throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<services::LocalAdService&>(services::AdService::Current());
  }
  // The extra tenth of a second carries the clock past the end of the video.
  void WatchToTheEnd() { StepSeconds(ads().videoSeconds() + 0.1); }

  PopUpManager* popup = nullptr;
  int rewards = 0;
};

TEST_F(AdsManagerTest, AVideoPlaysWithTheGamePausedAndPaysOnce) {
  AdsManager::DisplayRewardVideo([this] { ++rewards; }, "revive");
  EXPECT_EQ(ads().asked().back(), "ShowRewardedVideo revive");
  StepFrames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_EQ(rewards, 0);
  WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(AdsManager::watchedRewarded);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(AdsManagerTest, TheRewardDoesNotDependOnHowTheNetworkEndsTheVideo) {
  // The network may report the reward twice, or after the close; either way it is paid once and
  // the game resumes.
  for (const Outcome outcome : {Outcome::RewardedTwice, Outcome::RewardedAfterClosed}) {
    rewards = 0;
    ads().set_outcome(outcome);
    AdsManager::DisplayRewardVideo([this] { ++rewards; }, "free_chest");
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1) << static_cast<int>(outcome);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(AdsManagerTest, NoVideoOrAFailedShowTellsThePlayerAndPaysNothing) {
  ads().set_outcome(Outcome::ClosedBeforeTheEnd);
  AdsManager::DisplayRewardVideo([this] { ++rewards; }, "revive");
  WatchToTheEnd();
  // Closed early: the reward stays pending.
  ASSERT_TRUE(static_cast<bool>(AdsManager::onRewardedWatched));

  ads().set_outcome(Outcome::NoFill);
  AdsManager::DisplayRewardVideo(nullptr, "revive");
  EXPECT_EQ(UIPlayer::Popup().value_or(UIPlayer::PopupView{}).message,
            Localization::Get("STR_MAT_VIDEO_NOT_AVAILABLE"));
  // The failed request brought no action of its own, and the one left from the closed video is
  // still held.
  EXPECT_TRUE(static_cast<bool>(AdsManager::onRewardedWatched));
  // Hidden so that the next check sees a popup raised by ShowFails, not this one.
  popup->Hide();
  ads().set_outcome(Outcome::ShowFails);
  AdsManager::DisplayRewardVideo(nullptr, "revive");
  StepFrames(1);
  EXPECT_EQ(UIPlayer::Popup().value_or(UIPlayer::PopupView{}).message,
            Localization::Get("STR_MAT_VIDEO_NOT_AVAILABLE"));
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, WithoutAnActionTheDefaultPlacementPaysGold) {
  Profile::LoadInventory();
  const int32_t before = Profile::gold();
  AdsManager::DisplayRewardVideo(nullptr, "");
  EXPECT_EQ(ads().asked().back(), "ShowRewardedVideo rewarded");
  WatchToTheEnd();
  // The default reward is 25 gold on top of the loaded balance.
  EXPECT_EQ(Profile::gold(), before + 25);
}

}  // namespace

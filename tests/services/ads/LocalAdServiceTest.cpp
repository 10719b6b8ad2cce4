/*
 * Exercises the local ad service by recording its events as short strings and comparing their
 * order. The fixture initializes one service and subscribes to its rewarded video events; a test
 * then asks for a video or an interstitial and steps frames or seconds until the events arrive.
 * Nothing is reported inside the call that asks for it, so each check of events follows a step.
 */
#include "platform/services/ads/LocalAdService.h"

#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace {

using services::LocalAdService;
using Outcome = services::LocalAdService::VideoOutcome;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class LocalAds : public testing_support::RuntimeFixture {
 protected:
  LocalAds() {
    // This call is part of the service's record, which is why asked() begins with "Init" in the
    // tests, without the key.
    ads.Init("0a1b2c3d");
    ads.onRewardedVideoAdOpened.Add([this] { events.push_back("opened"); });
    ads.onRewardedVideoAdClosed.Add([this] { events.push_back("closed"); });
    ads.onRewardedVideoAdRewarded.Add([this](const services::AdPlacement& p) {
      events.push_back("rewarded " + p.placementName);
    });
    ads.onRewardedVideoAdShowFailed.Add([this](const services::AdError& e) {
      events.push_back("failed " + std::to_string(e.code));
    });
  }

  LocalAdService ads;
  std::vector<std::string> events;
};

TEST_F(LocalAds, AVideoOpensNextFrameAndEndsAfterItsRealSeconds) {
  ads.set_videoSeconds(2.0f);
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo("revive");
  EXPECT_THAT(events, IsEmpty());
  StepFrames(1);
  EXPECT_THAT(events, ElementsAre("opened"));
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  StepSeconds(1.9);
  EXPECT_THAT(events, ElementsAre("opened"));
  // The video lasts 2.0 seconds and 1.9 have passed since it opened; 0.2 more gives 2.1, past the
  // end. The reward comes before the close.
  StepSeconds(0.2);
  EXPECT_THAT(events, ElementsAre("opened", "rewarded revive", "closed"));
  EXPECT_THAT(ads.asked(), ElementsAre("Init", "ShowRewardedVideo revive"));
}

// Pairs a scripted outcome with the exact strings expected. In "rewarded rewarded" the first word
// is the event and the second is the placement name passed to ShowRewardedVideo.
struct OutcomeCase {
  Outcome outcome;
  std::vector<std::string> events;
};

TEST_F(LocalAds, TestsChooseHowTheNextVideoEnds) {
  const OutcomeCase cases[] = {
      {Outcome::NoFill, {"failed 509"}},
      {Outcome::ShowFails, {"failed 520"}},
      {Outcome::RewardedTwice, {"opened", "rewarded rewarded", "rewarded rewarded", "closed"}},
      {Outcome::RewardedAfterClosed, {"opened", "closed", "rewarded rewarded"}},
      {Outcome::ClosedBeforeTheEnd, {"opened", "closed"}},
  };
  for (const OutcomeCase& c : cases) {
    events.clear();
    ads.set_outcome(c.outcome);
    EXPECT_EQ(ads.IsRewardedVideoAvailable(), c.outcome != Outcome::NoFill);
    ads.ShowRewardedVideo("rewarded");
    // Runs past the full length of the video, so that one case has ended before the next uses the
    // same service.
    StepSeconds(ads.videoSeconds() + 0.1);
    EXPECT_THAT(events, ElementsAreArray(c.events)) << static_cast<int>(c.outcome);
  }
}

TEST_F(LocalAds, NothingBeforeInitAndTheKeyIsNeverRecorded) {
  // A separate service is needed because the fixture has already initialized its own.
  LocalAdService fresh;
  EXPECT_FALSE(fresh.IsRewardedVideoAvailable());
  fresh.Init("0a1b2c3d");
  EXPECT_TRUE(fresh.InitializedWithKey("0a1b2c3d"));
  for (const std::string& asked : fresh.asked()) {
    EXPECT_EQ(asked.find("0a1b2c3d"), std::string::npos);
  }
}

TEST_F(LocalAds, AnInterstitialShowsOnlyOnceReady) {
  std::vector<std::string> shown;
  ads.onInterstitialAdReady.Add([&] { shown.push_back("ready"); });
  ads.onInterstitialAdOpened.Add([&] { shown.push_back("opened"); });
  ads.onInterstitialAdClosed.Add([&] { shown.push_back("closed"); });
  // Nothing is loaded yet, so this call must leave no trace: the final list holds a single
  // "opened", from the second call.
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.LoadInterstitial();
  StepFrames(1);
  ASSERT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  StepSeconds(ads.videoSeconds() + 0.1);
  EXPECT_THAT(shown, ElementsAre("ready", "opened", "closed"));
}

}  // namespace

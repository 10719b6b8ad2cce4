/*
 * Simulates an ad network by recording requests and queueing callbacks on answers_. A successful
 * show sets playing_ and queues an opened event, then a second callback after videoSeconds_ that
 * clears the flag and reports the ending. Rewarded videos and interstitials share playing_, so
 * neither starts while the other runs.
 */
#include "platform/services/ads/LocalAdService.h"

#include <utility>

#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Log.h"
#include "platform/services/MainLoopQueue.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/SettingValue.h"

namespace services {

AdService& AdService::Current() {
  return CurrentService<AdService, LocalAdService>();
}

void AdService::Install(std::unique_ptr<AdService> service) {
  InstallService<AdService>(std::move(service));
}

LocalAdService::LocalAdService()
    : videoSeconds_(FloatSetting("ads_video_seconds", 3.0f, 0.0f, 600.0f)) {}

void LocalAdService::Init(const std::string& appKey) {
  asked_.push_back("Init");
  appKey_ = appKey;
  initialized_ = true;
}

void LocalAdService::ValidateIntegration() {
  asked_.push_back("ValidateIntegration");
}

bool LocalAdService::IsRewardedVideoAvailable() {
  return initialized_ && !playing_ && outcome_ != VideoOutcome::NoFill;
}

void LocalAdService::ShowRewardedVideo(const std::string& placementName) {
  asked_.push_back("ShowRewardedVideo " + placementName);
  // ShowFails leaves the video reported as available, so the failure appears only here. It is also
  // tested first when picking the error: before Init it still gives 520, while NoFill, a missing
  // Init or a running video gives 509.
  if (!IsRewardedVideoAvailable() || outcome_ == VideoOutcome::ShowFails) {
    const AdError error = outcome_ == VideoOutcome::ShowFails
                              ? AdError{520, "Show Fail - the video could not be played"}
                              : AdError{509, "Show Fail - No ads to show"};
    answers_.Answer([this, error] { onRewardedVideoAdShowFailed(error); });
    return;
  }
  playing_ = true;
  const AdPlacement placement{placementName, "Virtual Item", 1};
  // Copied now, so a set_outcome call during playback affects only later videos.
  const VideoOutcome outcome = outcome_;
  answers_.Answer([this] { onRewardedVideoAdOpened(); });
  answers_.AnswerAfter(videoSeconds_, [this, placement, outcome] {
    // Cleared before the events, so a handler that asks for another video is not refused because
    // of this one.
    playing_ = false;
    switch (outcome) {
      case VideoOutcome::RewardedAfterClosed:
        onRewardedVideoAdClosed();
        onRewardedVideoAdRewarded(placement);
        break;
      case VideoOutcome::RewardedTwice:
        onRewardedVideoAdRewarded(placement);
        onRewardedVideoAdRewarded(placement);
        onRewardedVideoAdClosed();
        break;
      case VideoOutcome::ClosedBeforeTheEnd:
        onRewardedVideoAdClosed();
        break;
      // Only Watched lands here, since NoFill and ShowFails returned before anything was queued.
      default:
        onRewardedVideoAdRewarded(placement);
        onRewardedVideoAdClosed();
        break;
    }
  });
}

bool LocalAdService::IsInterstitialReady() {
  return initialized_ && interstitialReady_ && !playing_;
}

void LocalAdService::ShowInterstitial() {
  asked_.push_back("ShowInterstitial");
  // Unlike a rewarded video, a refused interstitial raises no failure event.
  if (!IsInterstitialReady()) return;
  // Each load pays for one show; LoadInterstitial must run again before the next.
  interstitialReady_ = false;
  playing_ = true;
  answers_.Answer([this] { onInterstitialAdOpened(); });
  answers_.AnswerAfter(videoSeconds_, [this] {
    playing_ = false;
    onInterstitialAdClosed();
  });
}

void LocalAdService::OnApplicationPause(bool paused) {
  asked_.push_back(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
}

void LocalAdService::LoadInterstitial() {
  answers_.Answer([this] {
    interstitialReady_ = true;
    onInterstitialAdReady();
  });
}

}  // namespace services

#pragma once

#include <string>
#include <vector>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/ads/AdService.h"

namespace services {

// The ad network where none runs: after Init it always has a video, which plays
// for a set number of real seconds (the setting "ads_video_seconds", 3 unless
// set) and then reports "rewarded" and "closed". Tests choose other outcomes for
// the next video. It records what it was asked; the application key is kept for
// comparison, never recorded or logged.
class LocalAdService : public AdService {
 public:
  enum class VideoOutcome {
    Watched,              // opened, then after the video rewarded and closed
    NoFill,               // no video available
    ShowFails,            // the show fails at once
    RewardedTwice,        // the network reports the reward twice
    RewardedAfterClosed,  // closed first, then rewarded
    ClosedBeforeTheEnd,   // closed without a reward
  };

  LocalAdService();

  void Init(const std::string& appKey) override;
  void ValidateIntegration() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(const std::string& placementName) override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  void OnApplicationPause(bool paused) override;

  // ---- test controls ----
  // Applies to every later video until changed.
  void set_outcome(VideoOutcome outcome) { outcome_ = outcome; }
  float videoSeconds() const { return videoSeconds_; }
  void set_videoSeconds(float seconds) { videoSeconds_ = seconds; }
  // The network reports an interstitial ready (on the main loop).
  void LoadInterstitial();

  bool initialized() const { return initialized_; }
  bool playing() const { return playing_; }
  bool InitializedWithKey(const std::string& appKey) const {
    return initialized_ && appKey_ == appKey;
  }
  // "Init", "ValidateIntegration", "ShowRewardedVideo <placement>",
  // "ShowInterstitial", "OnApplicationPause true|false".
  const std::vector<std::string>& asked() const { return asked_; }

 private:
  bool initialized_ = false;
  bool playing_ = false;
  bool interstitialReady_ = false;
  std::string appKey_;
  float videoSeconds_;
  VideoOutcome outcome_ = VideoOutcome::Watched;
  std::vector<std::string> asked_;
  Answerer answers_;
};

}  // namespace services

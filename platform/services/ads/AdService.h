#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Event.h"

namespace services {

// Why a rewarded video could not be shown.
struct AdError {
  int32_t code = 0;
  std::string description;
};

// The placement a rewarded video was watched for, with its configured reward.
struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int32_t rewardAmount = 0;
};

// The ad mediation service: rewarded videos by placement and interstitials. Every
// event arrives on the main loop, after the call that caused it has returned.
class AdService {
 public:
  virtual ~AdService() = default;

  static AdService& Current();
  static void Install(std::unique_ptr<AdService> service);

  virtual void Init(const std::string& appKey) = 0;
  // Reports whether the integration is complete (a development aid).
  virtual void ValidateIntegration() = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  // The application went to the background (true) or came back.
  virtual void OnApplicationPause(bool paused) = 0;

  base::Event<> onInterstitialAdReady;
  base::Event<> onInterstitialAdOpened;
  base::Event<> onInterstitialAdClosed;
  base::Event<> onRewardedVideoAdOpened;
  base::Event<> onRewardedVideoAdClosed;
  base::Event<AdPlacement> onRewardedVideoAdRewarded;
  base::Event<AdError> onRewardedVideoAdShowFailed;
};

}  // namespace services

#pragma once

#include <functional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/services/ads/AdService.h"

// The game's one door to the ad service: started once at boot, it shows
// rewarded videos by placement and runs the caller's reward when a video was
// watched to its end. Only class-wide state and operations.
class AdsManager {
 public:
  AdsManager() = delete;

  static inline bool watchedRewarded = false;
  // The reward of the video last asked for; run and cleared by "rewarded".
  static inline std::function<void()> onRewardedWatched;
  static inline base::DateTime m_interstitialRequestTime = base::DateTime::MinValue();

  // Makes the ad service's object, starts the service with the application key
  // and subscribes the handlers. Once per launch.
  static void SetupAdNetwork();
  // None for `onWatched` pays the fixed gold reward; an empty placement is
  // "rewarded". With no video available: the not-available popup.
  static void DisplayRewardVideo(std::function<void()> onWatched, const std::string& placement);
  static void OnWatchedGold();
  // Moves one match chest into the free chest timer; false when none can move.
  static bool OnWachedChest();
  static void Failed();
  static void OnAdDisplay(bool displaying);

  static void InterstitialAdReadyEvent();
  static void RewardedVideoAdShowFailedEvent(const services::AdError& error);
  static void RewardedVideoAdOpenedEvent();
  static void RewardedVideoAdClosedEvent();
  static void RewardedVideoAdRewardedEvent(const services::AdPlacement& placement);
  static void InterstitialAdOpenedEvent();
  static void InterstitialAdClosedEvent();
  static void OnRewardedWatched();
};

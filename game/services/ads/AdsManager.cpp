/*
 * Shows rewarded videos and interstitials through the ad service and pays the player when the
 * service reports a reward. SetupAdNetwork comes first, because it starts the service and
 * subscribes the handlers that everything else relies on. DisplayRewardVideo parks the caller's
 * reward in onRewardedWatched; the rewarded event later takes it out and runs it. Opening a
 * rewarded video stops game time and audio, and closing it starts them again.
 */
#include "game/services/ads/AdsManager.h"

#include <utility>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/services/ads/AdNetworkHelper.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/services/ads/AdEventDispatcher.h"
#include "platform/widgets/Localization.h"
#include "utility/DebugU.h"

namespace {

// Puts the class-wide state back to its initial values, so a reward left over from an earlier run
// cannot be paid in the next one.
const engine::StaticsRegistration kReset{"AdsManager", [] {
                                           AdsManager::watchedRewarded = false;
                                           AdsManager::onRewardedWatched = nullptr;
                                           AdsManager::m_interstitialRequestTime =
                                               base::DateTime::MinValue();
                                         }};

void DebugWarning(const std::string& text) {
  if (Brumel::DebugU::enabled()) engine::Debug::LogWarning(text);
}

// A scene without a popup costs only the message: the title goes to the log and the caller carries
// on, so a reward already paid stays paid.
void ShowPopup(const std::string& title, const std::string& message) {
  PopUpManager* popup = PopUpManager::GetInstance();
  if (popup == nullptr) {
    engine::Debug::LogWarning("AdsManager: no popup in the scene for \"" + title + "\"");
    return;
  }
  popup->Show(title, message, PopUpManager::PopUpButtons::YES, nullptr, nullptr, 0.0f);
}

}  // namespace

void AdsManager::SetupAdNetwork() {
  engine::GameObject* events = engine::GameObject::Create("AdServiceEvents");
  events->AddComponent<services::AdEventDispatcher>();
  // The helper is a behaviour and needs an object to sit on before it can receive the pause
  // callback.
  events->AddComponent<AdNetworkHelper>();
  services::AdService& ads = services::AdService::Current();
  ads.Init(Constants::ADS_APP_KEY());
  ads.onInterstitialAdReady.Add(&AdsManager::InterstitialAdReadyEvent);
  ads.onRewardedVideoAdShowFailed.Add(&AdsManager::RewardedVideoAdShowFailedEvent);
  ads.onRewardedVideoAdOpened.Add(&AdsManager::RewardedVideoAdOpenedEvent);
  ads.onRewardedVideoAdClosed.Add(&AdsManager::RewardedVideoAdClosedEvent);
  ads.onRewardedVideoAdRewarded.Add(&AdsManager::RewardedVideoAdRewardedEvent);
  ads.onInterstitialAdOpened.Add(&AdsManager::InterstitialAdOpenedEvent);
  ads.onInterstitialAdClosed.Add(&AdsManager::InterstitialAdClosedEvent);
}

void AdsManager::DisplayRewardVideo(std::function<void()> onWatched, const std::string& placement) {
  // The tag is chosen once here, so the service is handed the constant's name instead of an empty
  // one.
  const std::string name = placement.empty() ? Constants::AD_TAG_REWARDED : placement;
  services::AdService& ads = services::AdService::Current();
  // Checked before the reward is stored: when no video is available the new callback is dropped
  // and onRewardedWatched keeps what it held.
  if (!ads.IsRewardedVideoAvailable()) {
    Failed();
    return;
  }
  if (!onWatched) onWatched = &AdsManager::OnWatchedGold;
  // There is one slot, so a newer request replaces a reward still waiting. It is filled before the
  // video is shown, so the rewarded event finds it however early it comes.
  onRewardedWatched = std::move(onWatched);
  ads.ShowRewardedVideo(name);
}

void AdsManager::OnWatchedGold() {
  // The popup below formats the same constant, which keeps the announced amount equal to the
  // amount paid.
  Profile::AddGold(Constants::VIDEO_GOLD_REWARD, false);
  ShowPopup(Localization::Get("STR_MAT_WATCH_VIDEO_TITLE"),
            Localization::Format("STR_GOLD_RECIEVED", Constants::VIDEO_GOLD_REWARD));
  // The gold is already added at this point; without an object of this name only the refresh of
  // the display is skipped.
  if (engine::GameObject* hub = engine::GameObject::Find("_Main Camera")) {
    hub->SendMessage("UpdateGoldUI");
  }
}

void AdsManager::Failed() {
  ShowPopup(Localization::Get("STR_MAT_WATCH_VIDEO_TITLE"),
            Localization::Get("STR_MAT_VIDEO_NOT_AVAILABLE"));
}

void AdsManager::OnAdDisplay(bool displaying) {
  // Resuming sets the scale to 1 outright and does not bring back a scale that was in force before
  // the ad.
  engine::Time::set_timeScale(displaying ? 0.0f : 1.0f);
  engine::AudioListener::set_pause(displaying);
}

void AdsManager::InterstitialAdReadyEvent() {
  // The request time keeps its minimum, so an interstitial shows whenever one is ready.
  const base::TimeSpan sinceRequest = m_interstitialRequestTime - base::DateTime::UtcNow();
  services::AdService& ads = services::AdService::Current();
  if (sinceRequest.TotalSeconds() <= 5.0 && ads.IsInterstitialReady()) ads.ShowInterstitial();
}

void AdsManager::RewardedVideoAdShowFailedEvent(const services::AdError& error) {
  // The log line appears only with debugging enabled, while the popup below is shown to the player
  // either way.
  DebugWarning("RewardedVideoAdShowFailedEvent: code " + std::to_string(error.code) + ", " +
               error.description);
  Failed();
}

void AdsManager::RewardedVideoAdOpenedEvent() {
  DebugWarning("RewardedVideoAdOpenedEvent");
  engine::Time::set_timeScale(0.0f);
  engine::AudioListener::set_pause(true);
}

void AdsManager::RewardedVideoAdClosedEvent() {
  DebugWarning("RewardedVideoAdClosedEvent");
  engine::Time::set_timeScale(1.0f);
  engine::AudioListener::set_pause(false);
}

void AdsManager::RewardedVideoAdRewardedEvent(const services::AdPlacement& placement) {
  (void)placement;
  DebugWarning("RewardedVideoAdRewardedEvent");
  // Payment hangs on this event and not on the closed event, so a video that closes without it
  // pays nothing.
  OnRewardedWatched();
}

void AdsManager::InterstitialAdOpenedEvent() {
  DebugWarning("InterstitialAdOpenedEvent");
}

void AdsManager::InterstitialAdClosedEvent() {
  DebugWarning("InterstitialAdClosedEvent");
}

void AdsManager::OnRewardedWatched() {
  // Taken out first: the reward may ask for another video.
  std::function<void()> reward = std::exchange(onRewardedWatched, nullptr);
  // The slot is empty by now, so a repeated event without a new request finds no function and pays
  // nothing. A request made inside the reward stays in the slot, because nothing clears it
  // afterwards.
  if (reward) reward();
  watchedRewarded = true;
}

bool AdsManager::OnWachedChest() {
  return false;
}

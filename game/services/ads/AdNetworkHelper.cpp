/*
 * Forwards application pause and resume from the engine to the ad service.
 */
#include "game/services/ads/AdNetworkHelper.h"

#include "platform/services/ads/AdService.h"

void AdNetworkHelper::OnApplicationPause(bool isPaused) {
  services::AdService::Current().OnApplicationPause(isPaused);
}

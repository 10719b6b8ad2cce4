#pragma once

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Statics.h"
#include "utility/BrumelClass.h"
#include "utility/ObjectExtensions.h"
#include "utility/time/ServerTimeResponse.h"

namespace Brumel {

// A clock the player cannot move by changing the device's time. Until a
// synchronisation succeeds it reads the device's local time taken when the clock
// was first used plus the real time since the application started; after one,
// the server's date plus the real time since that synchronisation.
class DateTimeServerU final {
  BRUMEL_CLASS(DateTimeServerU, StaticManager)
  BRUMEL_TYPE_NAME(DateTimeServerU)

 public:
  DateTimeServerU() = delete;

  // Starts one synchronisation from the addresses in order; an empty list means
  // the two default addresses. Refused while one is under way.
  static void SyncTime(std::vector<std::string> urls = {});
  // The same; the behaviour is not used.
  static void SyncTime(engine::Behaviour* behaviour, std::vector<std::string> urls);

  static bool synced();
  static bool syncing();
  static base::DateTime syncedTimeStamp();
  // Real seconds since the application started, less those at the last
  // successful synchronisation.
  static float realAppTime();
  static base::DateTime Now();
  static base::DateTime UtcNow();

  // Raised at the end of every synchronisation, with its success.
  static base::Event<bool> onSyncTime;

 private:
  static void OnServerTime(ServerTimeResponse response);

  static const engine::StaticsRegistration kReset;
};

}  // namespace Brumel

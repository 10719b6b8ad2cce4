#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Routine.h"
#include "utility/ObjectExtensions.h"
#include "utility/time/ServerTimeResponse.h"

namespace Brumel {

// Time helpers: the server-time request, which reads the date a web server
// sends, and day checks on saved day numbers (whole days since 1899-12-30).
class TimeU final {
  BRUMEL_TYPE_NAME(TimeU)

 public:
  using Callback = std::function<void(ServerTimeResponse)>;

  static constexpr std::string_view PP_LASTDATE_KEY = "PP_LastDate";
  static constexpr std::string_view PP_LASTTODAY_KEY = "PP_LastToday";
  // The settings that hold the two default addresses.
  static constexpr std::string_view kFirstUrlSetting = "server_time_url";
  static constexpr std::string_view kSecondUrlSetting = "server_time_fallback_url";

  TimeU() = delete;

  // The default addresses, first then second, as configured.
  static std::string firstDefaultUrl();
  static std::string secondDefaultUrl();

  // Runs GetServerTimeEnum on the routine host under "getServerTime"; the tag's
  // object goes once the routine has ended. The behaviour is not used.
  static void GetServerTime(Callback callback, std::vector<std::string> url);
  static void GetServerTime(const std::string& url, Callback callback);
  static void GetServerTime(engine::Behaviour* behaviour, const std::string& url,
                            Callback callback);
  static void GetServerTime(engine::Behaviour* behaviour, Callback callback,
                            std::vector<std::string> url);

  // Tries the addresses in order until a successful answer carries a readable
  // "DATE" header, then calls `callback` (when given) exactly once with the
  // outcome, also when the routine fails on the way.
  static engine::Routine GetServerTimeEnum(Callback callback, std::vector<std::string> url);

  // True when today's UTC day number is later than the saved "PP_LastDate", and
  // then saves it.
  static bool CheckForTomorrow(bool save);
  // True when `serverDate` is later than the saved "PP_LastDate", and then saves
  // it; `save` changes nothing.
  static bool CheckForTomorrow(int32_t serverDate, bool save);
  // True when the saved "PP_LastToday" is today's local day number; otherwise
  // false, and with `save` today's number is saved.
  static bool CheckToday(bool save);
};

}  // namespace Brumel

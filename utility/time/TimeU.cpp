#include "utility/time/TimeU.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/DateTime.h"
#include "platform/base/Parse.h"
#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/WebRequest.h"
#include "utility/DebugU.h"
#include "utility/RoutineHost.h"

namespace Brumel {

namespace {

const std::string kRoutineTag = "getServerTime";

int32_t DayNumber(base::DateTime date) {
  return static_cast<int32_t>(date.Date().ToOADate());
}

std::string HeaderListing(const std::string& url,
                          const base::OrderedMap<std::string, std::string>& headers) {
  std::string text = "SERVER TIME HEADERS[" + url + "]:\n";
  int number = 0;
  for (const auto& [name, value] : headers) {
    char index[16];
    std::snprintf(index, sizeof index, "%02d", ++number);
    text += std::string(index) + "[  {" + name + "}: \"" + value + "\"  ]\n";
  }
  return text;
}

// Reads the server's date from one finished request. Only a successful answer
// counts: an error page, or an answer cut short, proves nothing about the time.
std::optional<base::DateTime> ReadDate(const services::WebRequest& request,
                                       const std::string& firstDefault) {
  static const base::OrderedMap<std::string, std::string> kNone;
  const std::string& url = request.url();
  if (DebugU::enabled()) engine::Debug::Log(HeaderListing(url, request.headers()));
  if (!request.error().empty() && request.status() != 0) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning("GetServerTime: " + url + " answer was refused for its status " +
                                std::to_string(request.status()) + ";");
    }
    return std::nullopt;
  }
  const auto& headers = request.error().empty() ? request.headers() : kNone;
  const auto found = headers.find("DATE");
  if (found == headers.end()) {
    if (DebugU::enabled()) {
      engine::Debug::LogWarning("GetServerTime: " + url + " \"DATE\" header was not found;");
    }
    return std::nullopt;
  }
  std::string value = found->second;
  // The first default server may send more after its date, split off by commas:
  // the weekday and the date are the first two fields.
  if (url == firstDefault) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1) {
      fields.push_back(value.substr(start, comma - start));
    }
    fields.push_back(value.substr(start));
    if (fields.size() >= 3) value = fields[0] + "," + fields[1];
  }
  if (value.empty()) return std::nullopt;
  engine::Debug::Log(value);
  engine::Debug::Log("");
  base::DateTime date;
  if (base::DateTime::TryParse(value, date)) return date;
  if (DebugU::enabled()) {
    engine::Debug::LogWarning("GetServerTime: DATE header string was malformed " + url + "[" +
                              value + "]; ");
  }
  return std::nullopt;
}

}  // namespace

std::string TimeU::firstDefaultUrl() {
  return engine::Settings::GetString(kFirstUrlSetting, "");
}

std::string TimeU::secondDefaultUrl() {
  return engine::Settings::GetString(kSecondUrlSetting, "");
}

void TimeU::GetServerTime(Callback callback, std::vector<std::string> url) {
  // The caller hears once, however the routine ends: one stopped under its tag
  // would otherwise leave it (the server clock's syncing flag) waiting for the
  // rest of the run.
  auto pending = std::make_shared<Callback>(std::move(callback));
  Callback answer = [pending](ServerTimeResponse response) {
    if (Callback callback = std::exchange(*pending, nullptr)) callback(response);
  };
  RoutineHost::StartRoutine(GetServerTimeEnum(answer, std::move(url)), kRoutineTag, true,
                            [answer] { answer(ServerTimeResponse(false)); });
}

void TimeU::GetServerTime(const std::string& url, Callback callback) {
  GetServerTime(std::move(callback), std::vector<std::string>{url});
}

void TimeU::GetServerTime(engine::Behaviour* /*behaviour*/, const std::string& url,
                          Callback callback) {
  GetServerTime(url, std::move(callback));
}

void TimeU::GetServerTime(engine::Behaviour* /*behaviour*/, Callback callback,
                          std::vector<std::string> url) {
  GetServerTime(std::move(callback), std::move(url));
}

namespace {

// A server that takes the connection and never answers would otherwise keep
// the clock syncing, and refusing every later sync, for the rest of the run.
double RequestTimeoutSeconds() {
  double seconds = 0.0;
  if (!base::TryParseDouble(engine::Settings::GetString("server_time_timeout_seconds", "30"),
                            seconds) ||
      !(seconds > 0.0)) {
    seconds = 30.0;
  }
  return seconds;
}

}  // namespace

engine::Routine TimeU::GetServerTimeEnum(Callback callback, std::vector<std::string> url) {
  std::optional<base::DateTime> date;
  std::string failure;
  // Whatever goes wrong on the way, the caller still hears that it failed: a
  // caller that waits for the answer (the server clock's syncing flag) would
  // otherwise wait for ever.
  try {
    const std::string firstDefault = firstDefaultUrl();
    for (const std::string& address : url) {
      const services::WebRequest request(address, RequestTimeoutSeconds());
      co_await request.Wait();
      date = ReadDate(request, firstDefault);
      if (date) break;
    }
  } catch (const std::exception& error) {
    date.reset();
    failure = error.what();
  } catch (...) {
    date.reset();
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    engine::Debug::LogError(ObjectExtensions::GetClassLogPrefix<TimeU>(EnclosingType::Brackets) +
                            " GetServerTime failed: " + failure);
  }
  if (callback) callback(ServerTimeResponse(date.has_value(), date));
}

bool TimeU::CheckForTomorrow(bool /*save*/) {
  return CheckForTomorrow(DayNumber(base::DateTime::UtcNow()), false);
}

bool TimeU::CheckForTomorrow(int32_t serverDate, bool /*save*/) {
  const std::string key(PP_LASTDATE_KEY);
  if (serverDate <= engine::PlayerPrefs::GetInt(key, 0)) return false;
  engine::PlayerPrefs::SetInt(key, serverDate);
  return true;
}

bool TimeU::CheckToday(bool save) {
  const std::string key(PP_LASTTODAY_KEY);
  const int32_t today = DayNumber(base::DateTime::Now());
  if (engine::PlayerPrefs::GetInt(key, 0) == today) return true;
  if (save) engine::PlayerPrefs::SetInt(key, today);
  return false;
}

}  // namespace Brumel

/*
 * Tags each event with its service and appends it to one file, opened afresh for every call.
 */
#include "platform/services/analytics/AnalyticsFile.h"

#include <fstream>
#include <utility>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"

namespace services {

namespace {

bool g_reportedFailure = false;
const engine::StaticsRegistration kReset{"AnalyticsFile", [] { g_reportedFailure = false; }};

}  // namespace

std::string AnalyticsFile::Path() {
  return engine::Application::persistentDataPath() + "/analytics.jsonl";
}

void AnalyticsFile::Append(const std::string& service, nlohmann::json event) {
  event["service"] = service;
  // Without a current runtime the event is still written, just without "realtime".
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) {
    event["realtime"] = runtime->time().unscaledTime;
  }
  engine::Application::EnsurePersistentDataPath();
  std::ofstream out(Path(), std::ios::app | std::ios::binary);
  // A whole line per write, so a crash leaves at most the last line torn.
  if (out) out << event.dump() << '\n' << std::flush;
  // Tested after the flush, so this catches a failed open as well as a failed write. The flag
  // silences later failures until the registered reset clears it.
  if (!out && !g_reportedFailure) {
    g_reportedFailure = true;
    engine::Debug::LogError("Analytics: cannot append to \"" + Path() + "\"; events are dropped");
  }
}

}  // namespace services

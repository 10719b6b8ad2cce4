#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace services {

// The local analytics services' one file: every event a line of JSON appended to
// "analytics.jsonl" in the player's data folder, with the service that sent it
// and the real time since start-up. Keys and ids are never written.
class AnalyticsFile {
 public:
  static std::string Path();
  // A failure to write is logged once per run and the event dropped.
  static void Append(const std::string& service, nlohmann::json event);
};

}  // namespace services

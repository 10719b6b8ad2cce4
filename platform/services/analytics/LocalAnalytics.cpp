/*
 * Names the local classes as the defaults behind the three analytics interfaces and implements
 * them. Game and engine events become JSON objects passed to AnalyticsFile under the service names
 * "game" and "engine", while web tracker hits stay in memory as text. No event method checks for
 * an earlier Initialize or StartSession, so events sent before those calls are recorded too.
 */
#include "platform/services/analytics/LocalAnalytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceSlot.h"
#include "platform/services/analytics/AnalyticsFile.h"

namespace services {

GameAnalytics& GameAnalytics::Current() {
  return CurrentService<GameAnalytics, LocalGameAnalytics>();
}
void GameAnalytics::Install(std::unique_ptr<GameAnalytics> service) {
  InstallService<GameAnalytics>(std::move(service));
}
EngineAnalytics& EngineAnalytics::Current() {
  return CurrentService<EngineAnalytics, LocalEngineAnalytics>();
}
void EngineAnalytics::Install(std::unique_ptr<EngineAnalytics> service) {
  InstallService<EngineAnalytics>(std::move(service));
}
WebTracker& WebTracker::Current() {
  return CurrentService<WebTracker, LocalWebTracker>();
}
void WebTracker::Install(std::unique_ptr<WebTracker> service) {
  InstallService<WebTracker>(std::move(service));
}

namespace {

// The switch has no default, which lets a compiler warn when a new enumerator is left out. The
// final return covers values cast from outside the enum.
const char* Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Undefined";
}

const char* Name(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug:
      return "Debug";
    case ErrorSeverity::Info:
      return "Info";
    case ErrorSeverity::Warning:
      return "Warning";
    case ErrorSeverity::Error:
      return "Error";
    case ErrorSeverity::Critical:
      return "Critical";
  }
  return "Undefined";
}

}  // namespace

void LocalGameAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
  // Counts every call, including those with empty keys.
  ++initializeCalls_;
  // Worked out afresh each time, so a later call can undo an earlier one: keys "a" and "b" give
  // true, then "a" and an empty secret give false. Only this result reaches the file, not the
  // keys.
  initialized_ = !gameKey.empty() && !secretKey.empty();
  AnalyticsFile::Append("game", {{"event", "initialize"}, {"configured", initialized_}});
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status,
                                             const std::string& progression01,
                                             const std::string& progression02,
                                             const std::string& progression03) {
  // Levels the caller left out are written as empty strings, so every progression line carries the
  // same fields.
  AnalyticsFile::Append("game", {{"event", "progression"},
                                 {"status", Name(status)},
                                 {"progression01", progression01},
                                 {"progression02", progression02},
                                 {"progression03", progression03}});
}

void LocalGameAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency,
                                          float amount, const std::string& itemType,
                                          const std::string& itemId) {
  // The amount keeps the sign it was passed with; the direction is told only by "flow". JSON
  // numbers are held as double, so a float 0.1 appears in the file as 0.10000000149011612.
  AnalyticsFile::Append("game", {{"event", "resource"},
                                 {"flow", flow == ResourceFlowType::Source ? "Source" : "Sink"},
                                 {"currency", currency},
                                 {"amount", amount},
                                 {"itemType", itemType},
                                 {"itemId", itemId}});
}

void LocalGameAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
  AnalyticsFile::Append("game",
                        {{"event", "error"}, {"severity", Name(severity)}, {"message", message}});
}

void LocalEngineAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
  // The parameters stay in a nested object, so a parameter called "event" or "service" cannot
  // overwrite the event's own field.
  AnalyticsFile::Append("engine",
                        {{"event", "custom"}, {"name", name}, {"parameters", parameters}});
}

void LocalEngineAnalytics::Transaction(const std::string& productId, double price,
                                       const std::string& currency, const std::string& receipt,
                                       const std::string& signature) {
  AnalyticsFile::Append("engine", {{"event", "transaction"},
                                   {"productId", productId},
                                   {"price", price},
                                   {"currency", currency},
                                   {"hasReceipt", !receipt.empty()},
                                   {"hasSignature", !signature.empty()}});
}

void LocalWebTracker::StartSession(const std::string& trackingId) {
  // A second start replaces the id and adds another hit; earlier hits are kept.
  trackingId_ = trackingId;
  sessionStarted_ = true;
  hits_.push_back("StartSession");
}

void LocalWebTracker::LogScreen(const std::string& screenName) {
  hits_.push_back("LogScreen " + screenName);
}

void LocalWebTracker::LogEvent(const std::string& category, const std::string& action,
                               const std::string& label, int64_t value) {
  // An empty label keeps its place between the bars: "shop", "buy", "" and 3 give "LogEvent
  // shop|buy||3".
  hits_.push_back("LogEvent " + category + "|" + action + "|" + label + "|" +
                  std::to_string(value));
}

void LocalWebTracker::LogException(const std::string& description, bool fatal) {
  hits_.push_back("LogException " + description + (fatal ? " (fatal)" : ""));
}

void LocalWebTracker::LogTransaction(const Transaction& transaction) {
  // Revenue, tax, shipping and affiliation are not recorded, so a comparison of hits cannot tell
  // apart transactions that differ only in those.
  hits_.push_back("LogTransaction " + transaction.transactionId + "|" + transaction.currencyCode);
}

void LocalWebTracker::LogItem(const Item& item) {
  // Price and currency code are left out. Two of item "Gems", sku "g1", category "pack", in
  // transaction "t1" give "LogItem t1|Gems|g1|pack|2".
  hits_.push_back("LogItem " + item.transactionId + "|" + item.name + "|" + item.sku + "|" +
                  item.category + "|" + std::to_string(item.quantity));
}

void LocalWebTracker::ResetCustomValues() {
  // Recorded as a marker in the sequence; hits already stored are not changed.
  hits_.push_back("ResetCustomValues");
}

}  // namespace services

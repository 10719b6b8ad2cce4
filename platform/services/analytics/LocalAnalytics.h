#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/analytics/WebTracker.h"

namespace services {

// Game analytics that append each event to the analytics file.
class LocalGameAnalytics : public GameAnalytics {
 public:
  void Initialize(const std::string& gameKey, const std::string& secretKey) override;
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02,
                           const std::string& progression03) override;
  void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;
  void NewErrorEvent(ErrorSeverity severity, const std::string& message) override;

  bool initialized() const { return initialized_; }
  int initializeCalls() const { return initializeCalls_; }

 private:
  bool initialized_ = false;
  int initializeCalls_ = 0;
};

// Engine analytics that append each event to the analytics file. Of a
// transaction's receipt and signature only their presence is written.
class LocalEngineAnalytics : public EngineAnalytics {
 public:
  void CustomEvent(const std::string& name, const Parameters& parameters) override;
  void Transaction(const std::string& productId, double price, const std::string& currency,
                   const std::string& receipt, const std::string& signature) override;
};

// A web tracker that records its hits, one line of text each; the tracking id is
// not among them.
class LocalWebTracker : public WebTracker {
 public:
  void StartSession(const std::string& trackingId) override;
  void LogScreen(const std::string& screenName) override;
  void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                int64_t value) override;
  void LogException(const std::string& description, bool fatal) override;
  void LogTransaction(const Transaction& transaction) override;
  void LogItem(const Item& item) override;
  void ResetCustomValues() override;

  bool sessionStarted() const { return sessionStarted_; }
  bool StartedWithId(const std::string& trackingId) const {
    return sessionStarted_ && trackingId_ == trackingId;
  }
  const std::vector<std::string>& hits() const { return hits_; }

 private:
  bool sessionStarted_ = false;
  std::string trackingId_;
  std::vector<std::string> hits_;
};

}  // namespace services

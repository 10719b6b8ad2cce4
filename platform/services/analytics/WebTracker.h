#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace services {

// The web analytics tracker. On this platform it has no effect on anything the
// game shows; the local one records.
class WebTracker {
 public:
  struct Transaction {
    std::string transactionId;
    std::string affiliation;
    double revenue = 0.0;
    double tax = 0.0;
    double shipping = 0.0;
    std::string currencyCode;
  };
  struct Item {
    std::string transactionId;
    std::string name;
    std::string sku;
    std::string category;
    double price = 0.0;
    int64_t quantity = 0;
    std::string currencyCode;
  };

  virtual ~WebTracker() = default;

  static WebTracker& Current();
  static void Install(std::unique_ptr<WebTracker> service);

  // Makes the tracker for a tracking id and marks the start of a visit.
  virtual void StartSession(const std::string& trackingId) = 0;
  virtual void LogScreen(const std::string& screenName) = 0;
  virtual void LogEvent(const std::string& category, const std::string& action,
                        const std::string& label, int64_t value) = 0;
  virtual void LogException(const std::string& description, bool fatal) = 0;
  virtual void LogTransaction(const Transaction& transaction) = 0;
  virtual void LogItem(const Item& item) = 0;
  // Clears the custom dimensions and metrics of the hits that follow.
  virtual void ResetCustomValues() = 0;
};

}  // namespace services

/*
 * Declares two abstract analytics interfaces, one for game events and one for engine events and
 * purchases. Callers reach the implementation through the static Current, and Install supplies a
 * different one.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

namespace services {

// Numbering starts at 1, so a zero value matches no enumerator; the local analytics names such a
// status "Undefined".
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlowType { Source = 1, Sink = 2 };
enum class ErrorSeverity { Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

// The game analytics service: progression, resource and error events.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  static GameAnalytics& Current();
  static void Install(std::unique_ptr<GameAnalytics> service);

  virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
  // Default arguments come from the static type of the call. The local override does not repeat
  // them, so the shorter forms work only through a GameAnalytics reference such as the one from
  // Current.
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02 = "",
                                   const std::string& progression03 = "") = 0;
  virtual void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

// The engine's own analytics: custom events and purchase transactions.
class EngineAnalytics {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~EngineAnalytics() = default;

  static EngineAnalytics& Current();
  static void Install(std::unique_ptr<EngineAnalytics> service);

  virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void Transaction(const std::string& productId, double price, const std::string& currency,
                           const std::string& receipt, const std::string& signature) = 0;
};

}  // namespace services

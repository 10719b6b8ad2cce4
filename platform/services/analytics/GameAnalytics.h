#pragma once

#include <string>
#include <vector>

namespace services {

// The game analytics service. This stand-in keeps every report it is given, in
// order, for the run; the live service would send them.
class GameAnalytics {
 public:
  enum class ResourceFlowType { Source = 1, Sink = 2 };

  struct ResourceEvent {
    ResourceFlowType flow;
    std::string currency;
    float amount;
    std::string itemType;
    std::string itemId;
  };

  static void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);
  static const std::vector<ResourceEvent>& resourceEvents();
};

}  // namespace services

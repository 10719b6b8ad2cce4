/*
 * Keeps resource events in memory in arrival order; readers get a reference to the live list,
 * which the registered reset empties.
 */
#include "platform/services/analytics/GameAnalytics.h"

#include "platform/engine/core/Statics.h"

namespace services {

namespace {

// A function-local static is built on first use, so callers do not depend on static initialisation
// order.
std::vector<GameAnalytics::ResourceEvent>& Events() {
  static std::vector<GameAnalytics::ResourceEvent> events;
  return events;
}

const engine::StaticsRegistration kReset{"GameAnalytics", [] { Events().clear(); }};

}  // namespace

void GameAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency,
                                     float amount, const std::string& itemType,
                                     const std::string& itemId) {
  Events().push_back({flow, currency, amount, itemType, itemId});
}

const std::vector<GameAnalytics::ResourceEvent>& GameAnalytics::resourceEvents() {
  return Events();
}

}  // namespace services

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/services/events/PlayEvents.h"
#include "game/services/shop/IAP.h"

namespace game_test {

// Stands in for the game-services client: keeps every event increment.
class RecordingEvents : public PlayEvents::Client {
 public:
  using Increment = std::pair<std::string, int32_t>;
  void IncrementEvent(const std::string& eventID, int32_t value) override {
    increments.emplace_back(eventID, value);
  }
  std::vector<Increment> increments;
};

// A shop whose purchases are only noted, for scenes without a store.
class RecordingIAP : public IAP {
  ENGINE_COMPONENT(RecordingIAP, IAP)

 public:
  void BuyProduct(const std::string& productID) override { bought.push_back(productID); }
  std::vector<std::string> bought;
};

}  // namespace game_test

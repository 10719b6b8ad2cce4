/*
 * Builds the tables of event ids and sends counter increments to the game service. Item reports
 * are turned into an id by IncrementItemEvent and then take the same path as direct ones, through
 * the two-argument IncrementEvent. That method applies the build switch and picks the receiver:
 * the client set by SetClient, or else the platform's.
 */
#include "game/services/events/PlayEvents.h"

#include "game/core/Constants.h"
#include "platform/engine/core/Statics.h"
#include "platform/services/gameservices/GameServicesClient.h"

namespace {

// Not owned: whoever sets a client keeps it alive until another one or null is set. Null means the
// platform's client.
PlayEvents::Client* g_client = nullptr;

const engine::StaticsRegistration kReset{"PlayEvents", [] { g_client = nullptr; }};

// The ids are the game-services console's; ours follow one pattern so that
// every id of the tables is distinct and 18 characters long.
std::vector<std::vector<std::string>> ItemTable(int itemType, int rows, int kinds,
                                                bool emptyFirstRow) {
  std::vector<std::vector<std::string>> table(rows, std::vector<std::string>(kinds));
  // Skipping row 0 leaves its ids empty, and IncrementItemEvent reports nothing for an empty id.
  for (int row = emptyFirstRow ? 1 : 0; row < rows; ++row) {
    for (int kind = 0; kind < kinds; ++kind) {
      // Type 0, row 3, kind 1 gives "EVENT_ITEM0_I03_K1". The padding zero keeps rows below 10 at
      // the same length as the others.
      table[row][kind] = "EVENT_ITEM" + std::to_string(itemType) + "_I" + (row < 10 ? "0" : "") +
                         std::to_string(row) + "_K" + std::to_string(kind);
    }
  }
  return table;
}

// Same length and pattern as the item ids: "EVENT_LEVEL_W0_L3_" + C or F.
std::vector<std::vector<std::array<std::string, 2>>> LevelTable(int worlds, int levels) {
  std::vector<std::vector<std::array<std::string, 2>>> table(
      worlds, std::vector<std::array<std::string, 2>>(levels));
  for (int w = 0; w < worlds; ++w) {
    for (int l = 0; l < levels; ++l) {
      const std::string stem = "EVENT_LEVEL_W" + std::to_string(w) + "_L" + std::to_string(l) + "_";
      table[w][l] = {stem + "C", stem + "F"};
    }
  }
  return table;
}

}  // namespace

// Five worlds of eight levels. These tables are filled during static initialisation, so static
// initialisers in other files must not read them.
const std::vector<std::vector<std::array<std::string, 2>>> PlayEvents::eventLevelCompleteAndFail =
    LevelTable(5, 8);
const std::vector<std::vector<std::string>> PlayEvents::eventWeapons = ItemTable(0, 13, 4, false);
const std::vector<std::vector<std::string>> PlayEvents::eventSkills = ItemTable(1, 6, 4, false);
const std::vector<std::vector<std::string>> PlayEvents::eventArmors = ItemTable(2, 9, 4, true);
const std::vector<std::vector<std::string>> PlayEvents::eventAccessories = ItemTable(3, 6, 4, true);
// Only three kinds per consumable, so event kind 3 (EVENT_UPGRADE) falls outside the row and is
// not reported.
const std::vector<std::vector<std::string>> PlayEvents::eventConsumables =
    ItemTable(4, 14, 3, true);

void PlayEvents::SetClient(Client* client) {
  g_client = client;
}

void PlayEvents::IncrementEvent(const std::string& eventID) {
  IncrementEvent(eventID, 1);
}

void PlayEvents::IncrementEvent(const std::string& eventID, int32_t value) {
  if (!Constants::USE_PLAYEVENTS) return;
  if (g_client != nullptr) {
    // A set client receives the amount unchanged, zero and negative included; the filter below
    // applies to the platform's client only.
    g_client->IncrementEvent(eventID, value);
    return;
  }
  // The service counts steps upwards only; a negative amount would wrap.
  if (value > 0) {
    services::GameServicesClient::Current().IncrementEvent(eventID, static_cast<uint32_t>(value));
  }
}

void PlayEvents::IncrementItemEvent(int32_t itemType, int32_t index, uint16_t eventType,
                                    int32_t value) {
  const std::vector<std::vector<std::string>>* table = nullptr;
  switch (itemType) {
    case 0:
      table = &eventWeapons;
      break;
    case 1:
      table = &eventSkills;
      break;
    case 2:
      table = &eventArmors;
      break;
    case 3:
      table = &eventAccessories;
      break;
    case 4:
      table = &eventConsumables;
      break;
    default:
      return;
  }
  // Tables differ in length, so the bound is the chosen table's own: index 12 is the last weapon,
  // while skills end at 5.
  if (index < 0 || static_cast<size_t>(index) >= table->size()) return;
  const std::vector<std::string>& row = (*table)[static_cast<size_t>(index)];
  if (eventType >= row.size()) return;
  const std::string& id = row[eventType];
  if (id.empty()) return;
  // Type 2, index 1, kind 1 arrives here as "EVENT_ITEM2_I01_K1"; type 2 with index 0 has already
  // returned on its empty id.
  IncrementEvent(id, value);
}

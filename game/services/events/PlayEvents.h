#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The game-service event counters that gameplay and the wallet report to. Only
// static members: the configured event ids and the two increments.
class PlayEvents {
 public:
  PlayEvents() = delete;

  // Where increments go: the platform's game-services client, unless a
  // client is set here (tests set one that records).
  class Client {
   public:
    virtual ~Client() = default;
    virtual void IncrementEvent(const std::string& eventID, int32_t value) = 0;
  };
  static void SetClient(Client* client);

  // Event kinds of an item: the second index of the item tables.
  static constexpr uint16_t EVENT_USE = 0;
  static constexpr uint16_t EVENT_BOUGHT = 1;
  static constexpr uint16_t EVENT_PURCHASEFAIL = 2;
  static constexpr uint16_t EVENT_UPGRADE = 3;

  // Gold and gems gained as a counted source, and charged.
  static inline const std::string eventGoldSource = "EVENT_GOLD_SOURCE1";
  static inline const std::string eventGoldSink = "EVENT_GOLD_SINK_01";
  static inline const std::string eventGemSource = "EVENT_GEM_SOURCE01";
  static inline const std::string eventGemSink = "EVENT_GEM_SINK_001";
  // Enemies killed, in every mode.
  static inline const std::string eventKillMonsters = "EVENT_KILL_MONSTER";
  // The tutorial's stairs door: opened for the hero, and found locked.
  static inline const std::string eventTutorial03aEnteringBossRoom = "EVENT_TUTORIAL_03A";
  static inline const std::string eventTutorial03bBossDoorLocked = "EVENT_TUTORIAL_03B";

  // Item event ids by [item index][event kind]; an empty id reports nothing.
  static const std::vector<std::vector<std::string>> eventWeapons;
  static const std::vector<std::vector<std::string>> eventSkills;
  static const std::vector<std::vector<std::string>> eventArmors;
  static const std::vector<std::vector<std::string>> eventAccessories;
  static const std::vector<std::vector<std::string>> eventConsumables;
  // Level ids by [world][level]: entry 0 counts the level completed, 1 failed.
  static const std::vector<std::vector<std::array<std::string, 2>>> eventLevelCompleteAndFail;

  // Nothing reaches the client while the build reports no game-service events.
  static void IncrementEvent(const std::string& eventID);
  static void IncrementEvent(const std::string& eventID, int32_t value);
  // itemType is the StoreItem::ItemType number; any kind, index or event kind
  // without an id in the tables reports nothing.
  static void IncrementItemEvent(int32_t itemType, int32_t index, uint16_t eventType,
                                 int32_t value);
};

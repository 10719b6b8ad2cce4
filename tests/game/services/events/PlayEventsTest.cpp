/*
 * Checks which event id and count PlayEvents passes on for an item type, index and event kind. The
 * fixture points the static calls at a recording client, so a test makes a call and compares the
 * recorded increments. Expected ids come from PlayEvents' own tables, and a separate test proves
 * them distinct, since equal ids would let a wrong row look right. The last test sets a null
 * client and follows the counts into the local game services.
 */
#include "game/services/events/PlayEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/services/gameservices/LocalGameServices.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayEventsTest : public testing_support::RuntimeFixture {
 protected:
  // The member is constructed before this body runs, so the static client points at a live object.
  PlayEventsTest() { PlayEvents::SetClient(&events); }
  RecordingEvents events;
};

using RuntimeFixtureForPlatformClient = testing_support::RuntimeFixture;

// One call and its outcome: itemType picks the table (0 weapons, 1 skills, 2 armors, 4
// consumables), index the row and eventType the column.
struct ItemEvent {
  const char* name;
  int32_t itemType;
  int32_t index;
  uint16_t eventType;
  const std::vector<std::vector<std::string>>* table;  // none: nothing is sent
};

void PrintTo(const ItemEvent& c, std::ostream* os) {
  *os << c.name;
}

class ItemEventTest : public PlayEventsTest, public ::testing::WithParamInterface<ItemEvent> {};

// The rows hold table addresses, not ids, so they don't need the tables to be filled first during
// static initialisation. Index 12 is the last of 13 weapon rows; 13 is the first past the end.
const ItemEvent kItemEvents[] = {
    {"FirstWeaponUse", 0, 0, PlayEvents::EVENT_USE, &PlayEvents::eventWeapons},
    {"LastWeaponUpgrade", 0, 12, PlayEvents::EVENT_UPGRADE, &PlayEvents::eventWeapons},
    {"WeaponPastTheTable", 0, 13, PlayEvents::EVENT_BOUGHT, nullptr},
    {"NegativeIndex", 0, -1, PlayEvents::EVENT_USE, nullptr},
    {"SkillPurchaseFailed", 1, 5, PlayEvents::EVENT_PURCHASEFAIL, &PlayEvents::eventSkills},
    {"ArmourZeroHasNoEvents", 2, 0, PlayEvents::EVENT_USE, nullptr},
    {"ArmourUse", 2, 8, PlayEvents::EVENT_USE, &PlayEvents::eventArmors},
    {"AccessoryZeroHasNoEvents", 3, 0, PlayEvents::EVENT_BOUGHT, nullptr},
    {"ConsumableUse", 4, 5, PlayEvents::EVENT_USE, &PlayEvents::eventConsumables},
    {"ConsumablesAreNotUpgraded", 4, 5, PlayEvents::EVENT_UPGRADE, nullptr},
    {"GoldIsNoItemOfTheTables", 5, 0, PlayEvents::EVENT_USE, nullptr},
    {"UnknownEventKind", 0, 0, 4, nullptr},
};

INSTANTIATE_TEST_SUITE_P(PlayEvents, ItemEventTest, ::testing::ValuesIn(kItemEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ItemEventTest, SendsTheTablesIdOrNothing) {
  const ItemEvent& c = GetParam();
  PlayEvents::IncrementItemEvent(c.itemType, c.index, c.eventType, 3);
  if (c.table == nullptr) {
    EXPECT_THAT(events.increments, IsEmpty());
  } else {
    const std::string& id = (*c.table)[c.index][c.eventType];
    ASSERT_FALSE(id.empty());
    EXPECT_THAT(events.increments, ElementsAre(RecordingEvents::Increment{id, 3}));
  }
}

TEST_F(PlayEventsTest, APlainEventCountsOneUnlessToldOtherwise) {
  PlayEvents::IncrementEvent(PlayEvents::eventGoldSource);
  PlayEvents::IncrementEvent(PlayEvents::eventGemSink, 12);
  EXPECT_THAT(events.increments,
              ElementsAre(RecordingEvents::Increment{PlayEvents::eventGoldSource, 1},
                          RecordingEvents::Increment{PlayEvents::eventGemSink, 12}));
}

TEST_F(PlayEventsTest, EveryConfiguredIdIsDistinct) {
  std::vector<std::string> ids = {PlayEvents::eventGoldSource, PlayEvents::eventGoldSink,
                                  PlayEvents::eventGemSource, PlayEvents::eventGemSink};
  for (const auto* table :
       {&PlayEvents::eventWeapons, &PlayEvents::eventSkills, &PlayEvents::eventArmors,
        &PlayEvents::eventAccessories, &PlayEvents::eventConsumables}) {
    for (const auto& row : *table) {
      for (const std::string& id : row) {
        // Empty cells stand for combinations without an event and would count as duplicates of one
        // another.
        if (!id.empty()) ids.push_back(id);
      }
    }
  }
  // 13 + 6 weapon and skill rows of four, 8 + 5 further rows of four and 13 of three.
  EXPECT_EQ(ids.size(), 4u + 4u * (13 + 6 + 8 + 5) + 3u * 13);
  // A set drops repeats, so equal sizes mean that none of the 4 + 128 + 39 = 171 ids occurs twice.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

// TEST_F builds a class name from its first argument, so the fixture needs an alias without a
// namespace.
TEST_F(RuntimeFixtureForPlatformClient, WithoutASetClientIncrementsReachTheGameServices) {
  PlayEvents::SetClient(nullptr);
  auto& client =
      dynamic_cast<services::LocalGameServices&>(services::GameServicesClient::Current());
  client.Authenticate();
  StepFrames(1);
  PlayEvents::IncrementEvent(PlayEvents::eventGoldSource, 25);
  PlayEvents::IncrementEvent(PlayEvents::eventGoldSource);
  // A negative count is dropped: 25 + 1 stays 26.
  PlayEvents::IncrementEvent(PlayEvents::eventGoldSource, -5);
  EXPECT_EQ(client.eventCount(PlayEvents::eventGoldSource), 26);
}

}  // namespace
}  // namespace game_test

/*
 * Checks the component that holds the dungeon settings and turns them into a map. CreateDungeon
 * first removes the old map and the objects under its own object, then seeds the shared random
 * source if the seed is positive, and generates. The tests compare whole maps as text, either with
 * one from a generator set up by hand or with one made earlier from a known state of the source.
 * That source is shared by the entire program, so the order of seeding and generating decides what
 * each test sees.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/dungeon/generator/ArgumentException.h"
#include "game/dungeon/generator/DenseMazeStalledException.h"
#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/generator/csDungeon.h"
#include "game/dungeon/generator/csDungeonGenerator.h"
#include "game/dungeon/generator/csDungeonRoomGenerator.h"
#include "game/dungeon/generator/csRandom.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using G = coDungeonGenerator;

class GeneratorSettingsTest : public testing_support::RuntimeFixture {
 protected:
  GeneratorSettingsTest()
      : dungeonObject(GameObject::Create("Dungeon")),
        settings(dungeonObject->AddComponent<coDungeonGenerator>()) {}

  // Puts an object where the builder would leave level objects, directly under the dungeon object,
  // which is the part that gets cleared.
  GameObject* Child(const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(dungeonObject->transform());
    return child;
  }

  // Declared before settings because members are initialised in this order and settings is added
  // to this object.
  GameObject* dungeonObject;
  coDungeonGenerator* settings;
};

// Everything that tells two maps apart: every side and mark of every cell, the
// visiting order and the rooms.
std::string Fingerprint(const csDungeon& dungeon) {
  // The size comes first, so maps of different shape cannot match by having the same run of cells.
  std::string text = std::to_string(dungeon.Width()) + "x" + std::to_string(dungeon.Height()) + ":";
  for (const csDungeonCell& cell : dungeon.cells) {
    text += std::to_string(static_cast<int>(cell.northSide)) +
            std::to_string(static_cast<int>(cell.southSide)) +
            std::to_string(static_cast<int>(cell.eastSide)) +
            std::to_string(static_cast<int>(cell.westSide)) + (cell.isCorridor ? "c" : "-") +
            (cell.visited ? "v" : "-");
  }
  // Two maps can have equal walls and still have been dug in another order; the visiting order
  // tells them apart.
  for (const engine::Vector2& v : dungeon.visitedCells) {
    text +=
        " " + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
  }
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    text += " [" + std::to_string(static_cast<int>(room.Bounds().x)) + "," +
            std::to_string(static_cast<int>(room.Bounds().y)) + "," + std::to_string(room.Width()) +
            "," + std::to_string(room.Height()) + "]";
  }
  return text;
}

// Writes each room as position and size, such as "1,2 1x1", in the order Rooms() holds them, so a
// change in that order shows up too.
std::vector<std::string> RoomPlaces(const csDungeon& dungeon) {
  std::vector<std::string> places;
  for (const csDungeonRoom& room : dungeon.Rooms()) {
    places.push_back(std::to_string(static_cast<int>(room.Bounds().x)) + "," +
                     std::to_string(static_cast<int>(room.Bounds().y)) + " " +
                     std::to_string(room.Width()) + "x" + std::to_string(room.Height()));
  }
  return places;
}

TEST_F(GeneratorSettingsTest, ANewComponentHasTheDefaultSettingsAndNoMap) {
  EXPECT_EQ(settings->DungeonSize(), G::enDungeonSize::Small);
  EXPECT_EQ(settings->RoomCount(), 5);
  EXPECT_EQ(settings->RoomSizeMIN(), G::enRoomSize::Small);
  EXPECT_EQ(settings->RoomSizeMAX(), G::enRoomSize::Small);
  EXPECT_EQ(settings->Corridors(), G::enCorridors::Dungeon);
  EXPECT_EQ(settings->Twists(), G::enTwists::Minor);
  EXPECT_EQ(settings->DeadEnds(), G::enDeadEnds::Allow);
  EXPECT_EQ(settings->Seed(), 0);
  EXPECT_EQ(settings->Dungeon(), nullptr);
  // The numbers behind the names are checked because they go to the generator as plain values:
  // Huge means a map 12 cells wide and high.
  EXPECT_EQ(static_cast<int32_t>(G::enDungeonSize::Huge), 12);
  EXPECT_EQ(static_cast<int32_t>(G::enCorridors::Maze), 30);
  EXPECT_EQ(static_cast<int32_t>(G::enDeadEnds::Major), 25);
}

// The setter moves a value outside the range to the nearer end and reports nothing: 0 is stored as
// 1 and 30 as 25.
TEST_F(GeneratorSettingsTest, RoomCountIsKeptWithinOneToTwentyFive) {
  struct Case {
    int32_t written;
    int32_t stored;
  };
  for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{INT32_MIN, 1}, Case{1, 1}, Case{12, 12},
                       Case{25, 25}, Case{30, 25}, Case{INT32_MAX, 25}}) {
    settings->set_RoomCount(c.written);
    EXPECT_EQ(settings->RoomCount(), c.stored) << "written " << c.written;
  }
}

// The defaults are the generator's worked example, so seed 1 gives its map.
TEST_F(GeneratorSettingsTest, DefaultSettingsOnSeedOneGiveTheWorkedExampleMap) {
  settings->set_Seed(1);
  settings->CreateDungeon();

  ASSERT_NE(settings->Dungeon(), nullptr);
  const csDungeon& dungeon = *settings->Dungeon();
  EXPECT_EQ(dungeon.Width(), 6);
  EXPECT_EQ(dungeon.Height(), 6);
  // The number of draws is part of the example. A change that draws once more or less is caught
  // here even if this map happens to come out the same.
  EXPECT_EQ(csRandom::Instance().DrawCount(), 300u);
  EXPECT_EQ(csRandom::Instance().GetSeed(), 1);
  EXPECT_EQ(RoomPlaces(dungeon),
            (std::vector<std::string>{"1,2 1x1", "2,2 1x1", "2,3 1x1", "0,2 1x1", "3,0 1x1"}));
  int32_t corridors = 0;
  for (const csDungeonCell& cell : dungeon.cells) corridors += cell.isCorridor ? 1 : 0;
  EXPECT_EQ(corridors, 14);
}

// Each setting reaches its own generator field: the component's map equals the
// one a generator built by hand from the same numbers makes on the same seed.
// Numbers that are no member of their enumeration are taken as they are.
TEST_F(GeneratorSettingsTest, EachSettingReachesItsGeneratorField) {
  struct Case {
    int32_t size, rooms, roomMin, roomMax, corridors, twists, deadEnds, seed;
  };
  // The values within a row mostly differ, so two settings swapped on their way to the generator
  // would give another map. The last row has a minimum room size above its maximum, and both sides
  // must treat that alike.
  for (const Case c : {Case{8, 8, 1, 2, 30, 100, 100, 9}, Case{10, 3, 2, 2, 60, 0, 25, 4},
                       Case{5, 12, 1, 3, 45, 17, 60, 21}, Case{12, 25, 2, 1, 0, 50, 0, 2}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << " seed " << c.seed);
    settings->m_dungeonSize = static_cast<G::enDungeonSize>(c.size);
    settings->set_RoomCount(c.rooms);
    settings->m_roomSizeMIN = static_cast<G::enRoomSize>(c.roomMin);
    settings->m_roomSizeMAX = static_cast<G::enRoomSize>(c.roomMax);
    settings->m_corridors = static_cast<G::enCorridors>(c.corridors);
    settings->m_twists = static_cast<G::enTwists>(c.twists);
    settings->m_deadEnds = static_cast<G::enDeadEnds>(c.deadEnds);
    settings->set_Seed(c.seed);
    settings->CreateDungeon();
    ASSERT_NE(settings->Dungeon(), nullptr);

    csDungeonRoomGenerator rooms;
    // The same minimum and maximum are given twice because the component has one pair of room
    // sizes for both dimensions.
    rooms.Constructor(c.rooms, c.roomMin, c.roomMax, c.roomMin, c.roomMax);
    csDungeonGenerator generator;
    generator.Constructor(c.size, c.size, c.twists, c.corridors, c.deadEnds, rooms);
    // Seeded again here because the component's run has already moved the shared source on.
    csRandom::Instance().Initialize(c.seed);
    EXPECT_EQ(Fingerprint(*settings->Dungeon()), Fingerprint(generator.Generate()));
  }
}

TEST_F(GeneratorSettingsTest, AFixedSeedRepeatsTheMapAndNoSeedGoesOnFromTheSource) {
  settings->m_dungeonSize = G::enDungeonSize::Medium;
  settings->set_Seed(7);
  settings->CreateDungeon();
  const std::string first = Fingerprint(*settings->Dungeon());
  csRandom::Instance().Initialize(3);  // a fixed seed ignores the source's state
  settings->CreateDungeon();
  EXPECT_EQ(Fingerprint(*settings->Dungeon()), first);

  // Zero and negative seeds both mean that the source is left as it is.
  for (const int32_t unseeded : {0, -4}) {
    SCOPED_TRACE(unseeded);
    settings->set_Seed(unseeded);
    csRandom::Instance().Initialize(3);
    settings->CreateDungeon();
    const std::string fromThree = Fingerprint(*settings->Dungeon());
    // The source still reports seed 3, so the component did not seed it again. The next map
    // carries on from where this one stopped, which is why it differs.
    EXPECT_EQ(csRandom::Instance().GetSeed(), 3);
    settings->CreateDungeon();
    EXPECT_NE(Fingerprint(*settings->Dungeon()), fromThree);

    csRandom::Instance().Initialize(3);
    // A fixed seed of 3 gives the same map as no seed on a source just started with 3; seeding is
    // the whole difference between the two modes.
    settings->set_Seed(3);
    settings->CreateDungeon();
    EXPECT_EQ(Fingerprint(*settings->Dungeon()), fromThree);
  }
}

TEST_F(GeneratorSettingsTest, CreatingClearsTheObjectsUnderItFirst) {
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // A Ref gives null once its object is destroyed, so it can still be asked after the clearing,
  // unlike a plain pointer.
  const engine::Ref<GameObject> levelObjects[] = {Child("room"), Child("door"), Child("tile")};
  // The lamp hangs under the room and not directly under the dungeon, to show that whole branches
  // go.
  GameObject* grandchild = GameObject::Create("lamp");
  grandchild->transform()->SetParent(levelObjects[0]->transform());
  const engine::Ref<GameObject> lamp = grandchild;

  settings->CreateDungeon();
  for (const auto& built : levelObjects) EXPECT_EQ(built.get(), nullptr);
  EXPECT_EQ(lamp.get(), nullptr);
  EXPECT_TRUE(dungeonObject->children().empty());
  EXPECT_NE(settings->Dungeon(), nullptr);
  EXPECT_EQ(GameObject::Find("Elsewhere"), elsewhere);
  EXPECT_EQ(GameObject::Find("Dungeon"), dungeonObject);

  Child("next level");
  settings->DestroyDungeon();
  EXPECT_EQ(settings->Dungeon(), nullptr);
  EXPECT_TRUE(dungeonObject->children().empty());
}

// A level object whose destroy hook takes another with it.
class TakesSiblingAlong : public engine::Behaviour {
  ENGINE_COMPONENT(TakesSiblingAlong, engine::Behaviour)

 public:
  engine::Ref<GameObject> sibling;
  void OnDestroy() override {
    // The Ref is null if the sibling went first, and then the hook does nothing.
    if (GameObject* other = sibling.get()) engine::Object::DestroyImmediate(other);
  }
};

// Destroying the first child also removes the second while the clearing is still under way. The
// clearing must cope with children vanishing between its steps and still reach the third.
TEST_F(GeneratorSettingsTest, AnObjectThatDestroysAnotherOnItsWayOutIsNoProblem) {
  GameObject* first = Child("first");
  GameObject* second = Child("second");
  GameObject* third = Child("third");
  first->AddComponent<TakesSiblingAlong>()->sibling = second;
  const engine::Ref<GameObject> last = third;

  settings->DestroyDungeon();
  EXPECT_TRUE(dungeonObject->children().empty());
  EXPECT_EQ(last.get(), nullptr);
}

TEST_F(GeneratorSettingsTest, AFailedGenerationLeavesNoMapAndTheOldObjectsGone) {
  // A map must exist beforehand, or the null check at the end could not tell a cleared map from
  // one that was never made.
  settings->CreateDungeon();
  ASSERT_NE(settings->Dungeon(), nullptr);
  const engine::Ref<GameObject> levelObjects[] = {Child("a"), Child("b"), Child("c")};

  // With no cells at all, the generator fails on the first cell it tries to flag. Clearing comes
  // before generating, so neither the earlier map nor its objects survive the failure.
  settings->m_dungeonSize = static_cast<G::enDungeonSize>(0);
  try {
    settings->CreateDungeon();
    ADD_FAILURE() << "a map of size 0 was generated";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Location is outside of Dungeon bounds");
    EXPECT_EQ(e.ParamName(), "location");
  }
  EXPECT_EQ(settings->Dungeon(), nullptr);
  for (const auto& built : levelObjects) EXPECT_EQ(built.get(), nullptr);
}

// Retrying callers catch the stall by its own type.
TEST_F(GeneratorSettingsTest, AStalledMazePassesThroughAsItsOwnError) {
  settings->m_dungeonSize = static_cast<G::enDungeonSize>(25);
  // The fixed seed makes the stall happen on every run; without one, the outcome would depend on
  // the state of the source.
  settings->set_Seed(1);
  EXPECT_THROW(settings->CreateDungeon(), DenseMazeStalledException);
  EXPECT_EQ(settings->Dungeon(), nullptr);
}

}  // namespace

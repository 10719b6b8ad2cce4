/*
 * Tests the store that loads the game's data tables from JSON files and hands them out by class. A
 * test writes files under Resources/GameData, and then either calls Load or lets the first lookup
 * do it; the tables' OnLoaded hooks run as part of that load. Loading happens once per store,
 * faulty files are logged without stopping the others, and a lookup for a class that is not in the
 * store throws. The table classes at the top count their hooks, fail on purpose or look up another
 * table, to bring out these rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/data/AbsGameData.h"
#include "utility/data/GameDataManager.h"

namespace data_test {

class ChestTable : public Brumel::AbsGameData {
  ENGINE_DATA_ASSET(ChestTable, Brumel::AbsGameData)

 public:
  // Ties JSON names to members. The same table serves loading, overwriting and ToJson, so a member
  // left out here would take part in none of them.
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("amount", &ChestTable::amount);
    fields.Add("rate", &ChestTable::rate);
    fields.Add("label", &ChestTable::label);
  }
  void OnLoaded() override {
    AbsGameData::OnLoaded();
    // Counted so that a test can tell one load from two, which the field values alone would not
    // show.
    ++loadedCalls;
  }
  int32_t amount = 0;
  int32_t rate = 0;
  std::string label;
  int loadedCalls = 0;
};

// Adds no fields of its own; the inherited declaration fills amount. It exists to be a ChestTable
// by inheritance while remaining a different class to the store.
class BigChestTable : public ChestTable {
  ENGINE_DATA_ASSET(BigChestTable, ChestTable)
};

class LevelTable : public Brumel::AbsGameData {
  ENGINE_DATA_ASSET(LevelTable, Brumel::AbsGameData)

 public:
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("levels", &LevelTable::levels);
  }
  std::vector<int32_t> levels;
};

class FaultyTable : public Brumel::AbsGameData {
  ENGINE_DATA_ASSET(FaultyTable, Brumel::AbsGameData)

 public:
  // The store catches the exception and logs its text, yet still keeps the table.
  void OnLoaded() override { throw std::runtime_error("broken table"); }
};

// Looks another table up from its own hook, while the store is still loading.
class LinkedTable : public Brumel::AbsGameData {
  ENGINE_DATA_ASSET(LinkedTable, Brumel::AbsGameData)

 public:
  void OnLoaded() override {
    ++loadedCalls;
    // The lookup throws if the chest table is not available, so the value can only leave -1 when a
    // lookup works in the middle of a load.
    chestAmount = Brumel::Game::GameDataManager::GetDataBase<ChestTable>()->amount;
  }
  int loadedCalls = 0;
  int32_t chestAmount = -1;
};

}  // namespace data_test

// Registered outside the namespace and with qualified names, whereas the "class" entry in a JSON
// file uses the bare name, such as "ChestTable".
ENGINE_REGISTER_DATA_ASSET(data_test::ChestTable);
ENGINE_REGISTER_DATA_ASSET(data_test::BigChestTable);
ENGINE_REGISTER_DATA_ASSET(data_test::LevelTable);
ENGINE_REGISTER_DATA_ASSET(data_test::FaultyTable);
ENGINE_REGISTER_DATA_ASSET(data_test::LinkedTable);

namespace data_test {
namespace {

using Brumel::DebugU;
using Brumel::Game::GameDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kChest =
    R"({"class": "ChestTable", "amount": 3, "rate": 40, "label": "gold"})";

// Base classes are built in the order listed and torn down in reverse, so TempContent is in place
// for the whole life of the RuntimeFixture part.
class GameData : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  void DebugOn() {
    DebugU::set_enabled(true);
    ClearLog();
  }
  static std::string MissingError(const char* name) {
    return std::string("[GameDataManager] GameDataManager: data base of the given type[") + name +
           "] don't exist;";
  }
  template <typename T>
  static std::string LookupError() {
    // Turns the exception into its text so that it can be compared directly. A lookup that
    // succeeds gives "no error", which makes the comparison fail with a readable message.
    try {
      GameDataManager::GetDataBase<T>();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(GameData, TheFirstLookupLoadsTheFolderOnce) {
  Write("Resources/GameData/chest.json", kChest);
  Write("Resources/GameData/level.json", R"({"class": "LevelTable", "levels": [1, 2]})");
  DebugOn();
  // Nothing has called Load, so this lookup makes the manager, logs the advice to load beforehand
  // and then loads the folder.
  ChestTable* chest = GameDataManager::GetDataBase<ChestTable>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->amount, 3);
  EXPECT_EQ(chest->label, "gold");
  EXPECT_THAT(
      Logged(),
      ElementsAre("[StaticInstance<GameDataManager>] Instantiated",
                  "[GameDataManager] isn't initialized yet, a pre load is advised;",
                  "[GameDataManager] loading data...", "[GameDataManager<ChestTable>] OnLoaded();",
                  "[GameDataManager<LevelTable>] OnLoaded();",
                  "[GameDataManager] loading data finished, took 0 ms;"));
  ClearLog();
  // The same address comes back, so callers share the stored table instead of receiving copies.
  // Neither this lookup nor the explicit Load below logs anything more.
  EXPECT_EQ(GameDataManager::GetDataBase<ChestTable>(), chest);
  EXPECT_THAT(GameDataManager::GetDataBase<LevelTable>()->levels, ElementsAre(1, 2));
  GameDataManager::Load();
  EXPECT_THAT(Logged(), IsEmpty());
  EXPECT_EQ(chest->loadedCalls, 1);
}

TEST_F(GameData, LoadTwiceLoadsOnce) {
  Write("Resources/GameData/chest.json", kChest);
  GameDataManager::Load();
  GameDataManager::Load();
  EXPECT_TRUE(GameDataManager::instance()->m_initialized);
  EXPECT_EQ(GameDataManager::GetDataBase<ChestTable>()->loadedCalls, 1);
  EXPECT_THAT(Logged(), IsEmpty());  // debug switch off
}

TEST_F(GameData, AnEmptyFolderAnswersEveryLookupWithTheError) {
  EXPECT_EQ(LookupError<ChestTable>(), MissingError("ChestTable"));
  EXPECT_EQ(LookupError<LevelTable>(), MissingError("LevelTable"));
  EXPECT_TRUE(GameDataManager::instance()->m_data.empty());
  // Overwriting needs the table to be in the store, so it fails even with a JSON text that would
  // change nothing.
  EXPECT_THROW(GameDataManager::OverwriteDataFromJson<ChestTable>("{}"), std::runtime_error);
}

TEST_F(GameData, LooksUpByExactClass) {
  Write("Resources/GameData/big.json", R"({"class": "BigChestTable", "amount": 8})");
  // A BigChestTable is also a ChestTable in C++, but the store does not offer it under its base
  // class.
  EXPECT_EQ(LookupError<ChestTable>(), MissingError("ChestTable"));
  EXPECT_EQ(GameDataManager::GetDataBase<BigChestTable>()->amount, 8);
}

TEST_F(GameData, OverwriteChangesOnlyTheFieldsTheJsonNames) {
  Write("Resources/GameData/chest.json", kChest);
  // Also triggers the load, since nothing was looked up before. The name "unknown" matches no
  // declared field and is ignored without an error.
  GameDataManager::OverwriteDataFromJson<ChestTable>(R"({"rate": 9, "unknown": true})");
  ChestTable* chest = GameDataManager::GetDataBase<ChestTable>();
  EXPECT_EQ(chest->rate, 9);
  EXPECT_EQ(chest->amount, 3);
  EXPECT_EQ(chest->label, "gold");
  // A bad value changes nothing, not even the good values before it.
  EXPECT_THROW(GameDataManager::OverwriteDataFromJson<ChestTable>(R"({"amount": 5, "rate": "x"})"),
               engine::ContentError);
  // Text that is not valid JSON is reported with the same exception type as a value of the wrong
  // kind.
  EXPECT_THROW(GameDataManager::OverwriteDataFromJson<ChestTable>("{"), engine::ContentError);
  // The pointer was taken before the failed calls and still shows the live table, because
  // overwriting works on the stored object in place.
  EXPECT_EQ(chest->amount, 3);
  EXPECT_EQ(chest->rate, 9);
}

TEST_F(GameData, WritesItsFieldsAsJson) {
  Write("Resources/GameData/chest.json", kChest);
  const ChestTable& chest = *GameDataManager::GetDataBase<ChestTable>();
  // The names come out in alphabetical order, not in the order DeclareFields adds them, where rate
  // stands before label.
  EXPECT_EQ(chest.ToJson(false), R"({"amount":3,"label":"gold","rate":40})");
  EXPECT_EQ(chest.ToJson(true),
            "{\n    \"amount\": 3,\n    \"label\": \"gold\",\n    \"rate\": 40\n}");
}

TEST_F(GameData, ABadAssetLeavesTheOthersLoaded) {
  // The letters in front of the names fix the order of the files, so the chest with amount 3 is
  // the first of its class and the one with 99 the second.
  Write("Resources/GameData/a_chest.json", kChest);
  Write("Resources/GameData/b_chest.json", R"({"class": "ChestTable", "amount": 99})");
  Write("Resources/GameData/c_faulty.json", R"({"class": "FaultyTable"})");
  Write("Resources/GameData/d_bad.json", R"({"class": "LevelTable", "levels": 3})");
  Write("Resources/GameData/e_level.json", R"({"class": "LevelTable", "levels": [7]})");
  GameDataManager::Load();
  // The error for d_bad.json comes first although its name sorts later: field values are checked
  // while the files are read, before the store takes in the tables and runs their hooks.
  EXPECT_THAT(
      Errors(),
      ElementsAre(
          "\"Resources/GameData/d_bad.json\": object \"d_bad\", field \"levels\": expected a "
          "list, found a whole number",
          "[GameDataManager] \"Resources/GameData/b_chest.json\": a second asset of class "
          "ChestTable; the store keeps the first",
          "[GameDataManager] \"Resources/GameData/c_faulty.json\": OnLoaded failed: broken "
          "table"));
  // Errors do not keep the load from counting as done, so the lookups below do not start another
  // one.
  EXPECT_TRUE(GameDataManager::instance()->m_initialized);
  // The value 3 shows that the first chest was kept and the second, with 99, was turned away.
  EXPECT_EQ(GameDataManager::GetDataBase<ChestTable>()->amount, 3);
  EXPECT_NE(GameDataManager::GetDataBase<FaultyTable>(), nullptr);
  EXPECT_THAT(GameDataManager::GetDataBase<LevelTable>()->levels, ElementsAre(7));
}

TEST_F(GameData, AHookThatLooksUpDuringTheLoadDoesNotLoadAgain) {
  Write("Resources/GameData/a_chest.json", kChest);
  Write("Resources/GameData/z_linked.json", R"({"class": "LinkedTable"})");
  GameDataManager::Load();
  const LinkedTable& linked = *GameDataManager::GetDataBase<LinkedTable>();
  // A lookup inside the hook must find the load already under way. If it started another, this
  // hook would run again and the count would pass 1.
  EXPECT_EQ(linked.loadedCalls, 1);
  EXPECT_EQ(linked.chestAmount, 3);
  EXPECT_EQ(GameDataManager::GetDataBase<ChestTable>()->loadedCalls, 1);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace data_test

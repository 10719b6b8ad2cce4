/*
 * Checks the drop table of the free chest in two ways: the installed table for the meaning of its
 * rows, and small JSON texts for the range of its fields. Rows are told apart by position, not by
 * a marker: the first two hold percent chances, the later ones weighted store items. Inserting or
 * reordering rows therefore changes what they mean.
 */
#include "game/core/items/FreeChestDropData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/items/IconDictionary.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/data/GameDataManager.h"

namespace tables_test {
namespace {

using Brumel::Game::GameDataManager;
using ::testing::IsEmpty;

class FreeChestTable : public testing_support::RuntimeFixture {};

TEST_F(FreeChestTable, TheShippedTableLoadsAndKeepsTheRowRoles) {
  const FreeChestDropData* table = GameDataManager::GetDataBase<FreeChestDropData>();
  ASSERT_NE(table, nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_GE(table->amount, 1);
  // Two chance rows and at least one item to draw; the assertion also guards the indexing below.
  ASSERT_GE(table->data.size(), 3u);
  // The icon table is empty until Init, and without this call the id check of the item rows would
  // fail.
  IconDictionary::Init();
  for (size_t row = 0; row < table->data.size(); ++row) {
    const FreeChestDropData::FreeChestDrop& drop = table->data[row];
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_GE(drop.min, 0);
    EXPECT_LE(drop.min, drop.max);
    if (row < 2) {
      // A chance in percent.
      EXPECT_GE(drop.rate, 0);
      EXPECT_LE(drop.rate, 100);
    } else {
      // A store item that is drawn, by a weight above nothing, in a quantity.
      EXPECT_EQ(drop.type, 1);
      EXPECT_GT(drop.rate, 0);
      EXPECT_GE(drop.min, 1);
      EXPECT_TRUE(IconDictionary::consumableID_IconsDct.contains(drop.id)) << drop.id;
    }
  }
}

// Bases are built in this order and destroyed in reverse, so the temporary content is there before
// the runtime starts and outlives it.
class FreeChestFile : public testing_support::TempContent,
                      public testing_support::RuntimeFixture {};

TEST_F(FreeChestFile, FieldsKeepTheirNamesAndRanges) {
  // The values sit on the edges of their fields: 255 for amount, the signed 16-bit limits for min
  // and max, the signed 32-bit maximum for rate.
  Write("Resources/GameData/chest.json", R"({"class": "FreeChestDropData", "amount": 255,
      "data": [{"type": 0, "min": -32768, "max": 32767, "id": "gold", "rate": 2147483647}]})");
  const FreeChestDropData* table = GameDataManager::GetDataBase<FreeChestDropData>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->amount, 255);
  ASSERT_EQ(table->data.size(), 1u);
  EXPECT_EQ(table->data[0].min, -32768);
  EXPECT_EQ(table->data[0].max, 32767);
  EXPECT_EQ(table->data[0].rate, 2147483647);
  // Both sides are parsed first, so spacing and key order do not count. The "class" entry names
  // the type for the loader and is not written back.
  EXPECT_EQ(engine::Json::parse(table->ToJson(false)),
            engine::Json::parse(R"({"amount": 255, "data": [{"type": 0, "min": -32768,
                "max": 32767, "id": "gold", "rate": 2147483647}]})"));
}

// Each text goes just past a limit: 256 after 255, 32768 after 32767, -1 below 0. The value must
// be refused and not wrapped, and the table must stay as it was built, with no half-read row.
TEST_F(FreeChestFile, ValuesBeyondTheFieldsAreRefused) {
  for (const char* text :
       {R"({"amount": 256})", R"({"data": [{"min": 32768}]})", R"({"data": [{"type": -1}]})"}) {
    SCOPED_TRACE(text);
    FreeChestDropData table;
    EXPECT_THROW(table.FromJson(text), engine::ContentError);
    EXPECT_EQ(table.amount, 0);
    EXPECT_THAT(table.data, IsEmpty());
  }
}

}  // namespace
}  // namespace tables_test

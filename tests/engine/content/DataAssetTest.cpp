#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/Resources.h"
#include "tests/engine/content/ContentProbes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace content_test {
namespace {

using engine::Resources;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DataAssets : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  DataAssets() {
    Write("Resources/GameData/a_table.json", R"({"class": "Table", "amount": 3,
      "data": [{"type": 1, "min": -2, "max": 5, "id": "potion", "rate": 40}, {"rate": 7}]})");
    Write("Resources/GameData/sub/wide.json",
          R"({"class": "WideTable", "width": 2.5, "amount": 1})");
    Write("Resources/GameData/bad.json", R"({"class": "Table", "amount": 300})");
    Write("Resources/GameData/unknown.json", R"({"class": "Nope"})");
    Write("Resources/GameData/refers.json", R"({"class": "Table", "data": [{"colour": 1}]})");
    Write("Resources/GameData/notes.txt", "not an asset");
  }
};

TEST_F(DataAssets, LoadByClassInPathOrder) {
  const std::vector<Table*> tables = Resources::LoadAll<Table>("GameData");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->name(), "a_table");
  EXPECT_EQ(tables[0]->assetPath(), "Resources/GameData/a_table.json");
  EXPECT_EQ(tables[0]->amount, 3);
  ASSERT_EQ(tables[0]->data.size(), 2u);
  EXPECT_EQ(tables[0]->data[0].type, 1);
  EXPECT_EQ(tables[0]->data[0].min, -2);
  EXPECT_EQ(tables[0]->data[0].max, 5);
  EXPECT_EQ(tables[0]->data[0].id, "potion");
  EXPECT_EQ(tables[0]->data[0].rate, 40);
  EXPECT_EQ(tables[0]->data[1].rate, 7);
  EXPECT_EQ(tables[0]->data[1].id, "");
  EXPECT_EQ(tables[1]->name(), "wide");
  EXPECT_EQ(tables[1]->GetType().name(), "WideTable");
  EXPECT_EQ(dynamic_cast<WideTable*>(tables[1])->width, 2.5f);
  EXPECT_EQ(tables[1]->amount, 1);

  EXPECT_THAT(Resources::LoadAll<WideTable>("GameData"), ElementsAre(tables[1]));
  EXPECT_THAT(Resources::LoadAll<Table>("GameData/sub"), ElementsAre(tables[1]));
}

TEST_F(DataAssets, BadFilesAreLeftOutAndNamedOnce) {
  Resources::LoadAll<Table>("GameData");
  EXPECT_THAT(
      Errors(),
      ElementsAre(
          "\"Resources/GameData/bad.json\": object \"bad\", field \"amount\": the number 300 "
          "is out of range",
          "\"Resources/GameData/refers.json\": object \"refers\", field \"data[0].colour\": "
          "no such field",
          "\"Resources/GameData/unknown.json\": object \"unknown\", field \"class\": no data "
          "asset class \"Nope\" is registered"));
  ClearLog();
  const auto again = Resources::LoadAll<engine::DataAsset>("GameData");
  EXPECT_EQ(again.size(), 2u);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DataAssets, AreKeptForTheRun) {
  Table* first = Resources::LoadAll<Table>("GameData").front();
  first->amount = 9;
  EXPECT_EQ(Resources::LoadAll<Table>("GameData").front(), first);
  EXPECT_EQ(first->amount, 9);
}

TEST_F(DataAssets, AnAbsentFolderHoldsNone) {
  EXPECT_THAT(Resources::LoadAll<Table>("Nothing"), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(Resources::LoadAll<Table>("../Resources"), IsEmpty());
  EXPECT_THAT(Errors(), ElementsAre("Resources.LoadAll: \"../Resources\" is not a path inside the "
                                    "resources folder"));
}

}  // namespace
}  // namespace content_test

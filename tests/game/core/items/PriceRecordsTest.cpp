/*
 * Checks the small price records: a plain cost, a forge cost, and an editor entry that holds a
 * gold and a gem price side by side and turns into a forge cost once a currency is chosen. Clones
 * must be independent of their source, and values outside the enums must have a defined result.
 * The stone names come from the localised texts, so that test alone runs on the runtime fixture.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCost.h"
#include "game/core/items/ItemForgeCostEditor.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Currency = ItemCost::CURRENCY_TYPE;
using Material = ItemForgeCost::UPGRADE_MATERIAL;

TEST(ItemCost, CloneIsASeparateRecord) {
  const ItemCost original(50, Currency::Gem);
  ItemCost clone = original.Clone();
  EXPECT_EQ(clone.cost, 50);
  EXPECT_EQ(clone.currency, Currency::Gem);

  clone.cost = 7;
  clone.currency = Currency::Gold;
  EXPECT_EQ(original.cost, 50);
  EXPECT_EQ(original.currency, Currency::Gem);
}

// A number without a member is written as digits, so a bad saved or cast value still gives
// readable text.
TEST(ItemCost, CurrencyTextIsTheMemberNameOrTheNumber) {
  EXPECT_EQ(ToString(Currency::Gold), "Gold");
  EXPECT_EQ(ToString(Currency::Gem), "Gem");
  EXPECT_EQ(ToString(static_cast<Currency>(7)), "7");
}

// The currency picks the price and the success chance together: gold gives 100 at 80 percent, gem
// gives 5 at 100 percent. The two green stones are the same either way.
TEST(ItemForgeCostEditor, TransformsToTheChosenCurrencyWithTheStones) {
  const ItemForgeCostEditor entry(100, 80.0f, 5, 100.0f, 2, Material::Green);

  const std::optional<ItemForgeCost> gold = entry.TransformToItemForgeCost(Currency::Gold);
  ASSERT_TRUE(gold.has_value());
  EXPECT_EQ(gold->currencyCost, 100);
  EXPECT_EQ(gold->currency, Currency::Gold);
  EXPECT_EQ(gold->materialCost, 2);
  EXPECT_EQ(gold->material, Material::Green);
  EXPECT_EQ(gold->successChance, 80.0f);

  const std::optional<ItemForgeCost> gem = entry.TransformToItemForgeCost(Currency::Gem);
  ASSERT_TRUE(gem.has_value());
  EXPECT_EQ(gem->currencyCost, 5);
  EXPECT_EQ(gem->currency, Currency::Gem);
  EXPECT_EQ(gem->materialCost, 2);
  EXPECT_EQ(gem->material, Material::Green);
  EXPECT_EQ(gem->successChance, 100.0f);
}

// The result is an empty optional, so a caller has to test it before reading the cost.
TEST(ItemForgeCostEditor, NoCostForAValueThatIsNoCurrency) {
  const ItemForgeCostEditor entry(100, 80.0f, 5, 100.0f, 2, Material::Green);
  EXPECT_FALSE(entry.TransformToItemForgeCost(static_cast<Currency>(2)).has_value());
}

TEST(ItemForgeCost, ClonesAreSeparateRecords) {
  const ItemForgeCost cost(300, Currency::Gold, 1, Material::Blue, 75.5f);
  ItemForgeCost costClone = cost.Clone();
  EXPECT_EQ(costClone.currencyCost, 300);
  EXPECT_EQ(costClone.currency, Currency::Gold);
  EXPECT_EQ(costClone.materialCost, 1);
  EXPECT_EQ(costClone.material, Material::Blue);
  EXPECT_EQ(costClone.successChance, 75.5f);
  costClone.currencyCost = 1;
  costClone.material = Material::Red;
  costClone.successChance = 0.0f;
  EXPECT_EQ(cost.currencyCost, 300);
  EXPECT_EQ(cost.material, Material::Blue);
  EXPECT_EQ(cost.successChance, 75.5f);

  // The editor entry is cloned and changed in the same way, and then both records are transformed
  // to show that the result is built from the record's own fields.
  const ItemForgeCostEditor entry(100, 80.0f, 5, 100.0f, 2, Material::Green);
  ItemForgeCostEditor entryClone = entry.Clone();
  EXPECT_EQ(entryClone.gemCost, 5);
  EXPECT_EQ(entryClone.materialCost, 2);
  entryClone.goldCost = 1;
  entryClone.gemSuccessChance = 1.0f;
  EXPECT_EQ(entry.goldCost, 100);
  EXPECT_EQ(entry.gemSuccessChance, 100.0f);
  EXPECT_EQ(entry.TransformToItemForgeCost(Currency::Gold)->currencyCost, 100);
  EXPECT_EQ(entryClone.TransformToItemForgeCost(Currency::Gem)->successChance, 1.0f);
}

class StoneNames : public testing_support::RuntimeFixture {};

TEST_F(StoneNames, AreTheLocalisedColourNames) {
  EXPECT_EQ(ItemForgeCost::UpgradeMaterialName(Material::Red), "Red");
  EXPECT_EQ(ItemForgeCost::UpgradeMaterialName(Material::Blue), "Blue");
  EXPECT_EQ(ItemForgeCost::UpgradeMaterialName(Material::Green), "Green");
  // No colour of that number: the key comes back, and nothing is warned.
  EXPECT_EQ(ItemForgeCost::UpgradeMaterialName(Material::COUNT), "STR_FORGESTONE_03");
  // The lookup with COUNT above must stay silent too, so a caller that wants to notice an unknown
  // colour has to compare the name with the key.
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace

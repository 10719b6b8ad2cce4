/*
 * Checks a registry of named integer counters and of properties that compare a counter with a
 * target. All access goes through static calls on one shared registry, so a property fetched once
 * follows later changes to its counter. Property ids such as ten come back in several tests
 * although a duplicate throws, so each test depends on starting with an empty registry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/game/GameValues.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::Game::GameValues;
using Brumel::Game::GVOperationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameValuesTest : public testing_support::RuntimeFixture {};

// Returns the message of a std::out_of_range, so that tests can compare the exact wording. An
// exception of another type passes through and fails the test; a call that throws nothing gives a
// text no test expects.
template <typename F>
std::string ErrorOf(F&& call) {
  try {
    call();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "(no error)";
}

TEST_F(GameValuesTest, CounterStartsAtZeroAndResetsToItsInitialValue) {
  // The 5 is what a reset restores, not the starting value: the counter reads 0 until the first
  // reset.
  GameValues::DefineCounter("kills", 5, 0);
  EXPECT_EQ(GameValues::GetValue("kills"), 0);
  GameValues::AddValue(3, {"kills"});
  EXPECT_EQ(GameValues::GetValue("kills"), 3);
  GameValues::ResetAllValues();
  EXPECT_EQ(GameValues::GetValue("kills"), 5);
}

TEST_F(GameValuesTest, ResetByGroup) {
  GameValues::DefineCounter("a", 1, 3);
  GameValues::DefineCounter("b", 2, 4);
  GameValues::DefineCounter("c", 3, 0);
  GameValues::SetData({{"a", 10}, {"b", 20}, {"c", 30}});
  // The cast picks the overload that takes a group number. Just a was defined in group 3, so b and
  // c keep 20 and 30.
  GameValues::ResetValues(static_cast<uint16_t>(3));
  EXPECT_EQ(GameValues::GetValue("a"), 1);
  EXPECT_EQ(GameValues::GetValue("b"), 20);
  EXPECT_EQ(GameValues::GetValue("c"), 30);
  // Group 0 reaches every counter here: b belongs to group 4 and is reset too, not just c, which
  // was defined with 0.
  GameValues::ResetValues(static_cast<uint16_t>(0));
  EXPECT_EQ(GameValues::GetValue("b"), 2);
  EXPECT_EQ(GameValues::GetValue("c"), 3);
  GameValues::SetValue("c", 9);
  GameValues::ResetValues(std::vector<std::string>{"c"});
  EXPECT_EQ(GameValues::GetValue("c"), 3);
}

TEST_F(GameValuesTest, RedefiningACounterChangesNothingAndWarnsOnlyInDebug) {
  GameValues::DefineCounter("a", 1, 3);
  GameValues::SetValue("a", 7);
  GameValues::DefineCounter("a", 9, 9);
  EXPECT_THAT(Warnings(), IsEmpty());
  DebugU::set_enabled(true);
  ClearLog();
  GameValues::DefineCounter("a", 9, 9);
  EXPECT_THAT(Warnings(),
              ElementsAre("Unecessary DefineCounter called: Counter[a] is already defines"));
  EXPECT_EQ(GameValues::GetValue("a"), 7);
  // The reset gives 1 and not 9, so the first definition's initial value was kept along with the
  // count.
  GameValues::ResetAllValues();
  EXPECT_EQ(GameValues::GetValue("a"), 1);
}

struct OperationCase {
  GVOperationType operation;
  int value;
  bool achieved;
};

TEST_F(GameValuesTest, PropertyOperations) {
  const std::vector<OperationCase> cases = {
      {GVOperationType::GreaterThan, 10, false},   {GVOperationType::GreaterThan, 11, true},
      {GVOperationType::GreaterOrEqual, 10, true}, {GVOperationType::GreaterOrEqual, 9, false},
      {GVOperationType::LesserThan, 9, true},      {GVOperationType::LesserThan, 10, false},
      {GVOperationType::LesserOrEqual, 10, true},  {GVOperationType::LesserOrEqual, 11, false},
      {GVOperationType::EqualsTo, 10, true},       {GVOperationType::EqualsTo, 11, false},
  };
  int index = 0;
  for (const OperationCase& c : cases) {
    const std::string id = "p" + std::to_string(index++);
    GameValues::DefineProperty(id, id, 0, c.operation, 10, 0);
    GameValues::SetValue(id, c.value);
    EXPECT_EQ(GameValues::GetPropertie(id)->achieved(), c.achieved) << id;
  }
  // Counter and target are both 0, which would satisfy the three operations that accept equality.
  // A false result shows that the number 9 is taken for none of them.
  GameValues::DefineProperty("odd", "odd", 0, static_cast<GVOperationType>(9), 0, 0);
  EXPECT_FALSE(GameValues::GetPropertie("odd")->achieved());
}

TEST_F(GameValuesTest, PropertyProgressIsClamped) {
  GameValues::DefineProperty("ten", "kills", 0, GVOperationType::GreaterOrEqual, 10, 0);
  // Fetched once and read after each SetValue, because it reflects the counter's current value.
  // Progress is value over target held between 0 and 1: 5 of 10 gives 0.5, 50 gives 1 and -5 gives
  // 0.
  const auto property = GameValues::GetPropertie("ten");
  GameValues::SetValue("kills", 10);
  EXPECT_TRUE(property->achieved());
  EXPECT_FLOAT_EQ(property->progress(), 1.0f);
  GameValues::SetValue("kills", 5);
  EXPECT_FLOAT_EQ(property->progress(), 0.5f);
  GameValues::SetValue("kills", 50);
  EXPECT_FLOAT_EQ(property->progress(), 1.0f);
  GameValues::SetValue("kills", -5);
  EXPECT_FLOAT_EQ(property->progress(), 0.0f);
}

TEST_F(GameValuesTest, PropertiesShareTheirCounterAndDuplicatesThrow) {
  GameValues::DefineProperty("five", "kills", 0, GVOperationType::GreaterOrEqual, 5, 0);
  GameValues::DefineProperty("ten", "kills", 0, GVOperationType::GreaterOrEqual, 10, 0);
  GameValues::SetValue("kills", 7);
  // Results follow the order of the ids asked for, not of definition. With the counter at 7, ten
  // comes first and is unmet (7 < 10), five comes second and is met.
  const auto both = GameValues::GetProperties({"ten", "five"});
  ASSERT_EQ(both.size(), 2u);
  EXPECT_FALSE(both[0]->achieved());
  EXPECT_TRUE(both[1]->achieved());
  EXPECT_THROW(GameValues::DefineProperty("ten", "other", 0, GVOperationType::EqualsTo, 1, 0),
               std::invalid_argument);
}

TEST_F(GameValuesTest, MissingIdsRaiseTheirMessages) {
  GameValues::DefineCounter("a", 0, 0);
  GameValues::DefineCounter("b", 0, 0);
  EXPECT_EQ(ErrorOf([] { GameValues::GetPropertie("x"); }), "GProperty key[x] was not found;");
  EXPECT_EQ(ErrorOf([] { GameValues::GetProperties({"x"}); }), "GProperty key[x] was not found;");
  EXPECT_EQ(ErrorOf([] { GameValues::GetValue("x"); }), "GValue key[x] was not found;");
  EXPECT_EQ(ErrorOf([] { GameValues::SetValue("x", 1); }), "GValues key[x] was not found;");
  // Ids are handled in list order with no undo: a has its 2 added before x throws, and b is not
  // reached.
  EXPECT_EQ(ErrorOf([] {
              GameValues::AddValue(2, {"a", "x", "b"});
            }),
            "GValues key[x] was not found;");
  EXPECT_EQ(GameValues::GetValue("a"), 2);
  EXPECT_EQ(GameValues::GetValue("b"), 0);
  EXPECT_EQ(ErrorOf([] { GameValues::ResetValues(std::vector<std::string>{"x"}); }),
            "GValues key[x] was not found;");
  EXPECT_TRUE(GameValues::ContainsCounter("a"));
  EXPECT_FALSE(GameValues::ContainsCounter("x"));
}

TEST_F(GameValuesTest, DataRoundTripsIntoAFreshRegistry) {
  GameValues::DefineCounter("a", 0, 1);
  GameValues::DefineCounter("b", 0, 2);
  GameValues::SetValue("a", 4);
  GameValues::SetValue("b", -8);
  const auto data = GameValues::GetData();
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].counterId(), "a");
  EXPECT_EQ(data[1].counterValue(), -8);

  // Dropping the shared instance leaves an empty registry. Both counters are defined again before
  // the data goes in, and start at 0, so 4 and -8 can come only from the data.
  GameValues::m_instance.reset();
  GameValues::DefineCounter("a", 0, 1);
  GameValues::DefineCounter("b", 0, 2);
  GameValues::SetData(data);
  EXPECT_EQ(GameValues::GetValue("a"), 4);
  EXPECT_EQ(GameValues::GetValue("b"), -8);
}

TEST_F(GameValuesTest, ToStringForms) {
  EXPECT_EQ(GameValues::ToString(), "properties:[");
  GameValues::DefineCounter("c", 0, 2);
  GameValues::SetValue("c", 3);
  EXPECT_EQ(GameValues::ToString(), "properties:[counter(c) [v:3g:2]]");
  // No counter k exists yet: this definition makes it with value 0 and group 0, and the next one
  // shares it, so k is listed once.
  GameValues::DefineProperty("p", "k", 0, GVOperationType::EqualsTo, 1, 0);
  GameValues::DefineProperty("q", "k", 0, GVOperationType::EqualsTo, 2, 0);
  EXPECT_EQ(GameValues::ToString(),
            "properties:[p, q]\ncounters:[counter(c) [v:3g:2], counter(k) [v:0g:0]]");
}

}  // namespace
}  // namespace utility_test

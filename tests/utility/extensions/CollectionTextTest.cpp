#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "utility/ArrayExtensions.h"
#include "utility/DictionaryExtensions.h"
#include "utility/ListExtensions.h"

namespace utility_test {
namespace {

using Brumel::ArrayExtensions;
using Brumel::DictionaryExtensions;
using Brumel::ListExtensions;

TEST(DictionaryExtensionsToStringFull, WritesEntriesInTheDictionarysOrder) {
  const base::OrderedMap<std::string, int32_t> dic{{"b", 2}, {"a", 1}};
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, false), "{ {b, 2}, {a, 1} }");
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, true), "{\n   {b, 2},\n   {a, 1}\n}");

  const std::map<std::string, int32_t> sorted{{"a", 1}, {"b", 2}};
  EXPECT_EQ(DictionaryExtensions::ToStringFull(sorted, false), "{ {a, 1}, {b, 2} }");
}

TEST(DictionaryExtensionsToStringFull, ShowsValuesInTheRuntimesTextForms) {
  const base::OrderedMap<std::string, float> floats{{"f", 0.1f}, {"g", 1e-05f}};
  EXPECT_EQ(DictionaryExtensions::ToStringFull(floats, false), "{ {f, 0.1}, {g, 1E-05} }");
  const base::OrderedMap<int32_t, bool> flags{{1, true}, {-2, false}};
  EXPECT_EQ(DictionaryExtensions::ToStringFull(flags, false), "{ {1, True}, {-2, False} }");
}

TEST(CollectionToStringFull, AnEmptyCollectionIsTwoBracesAroundABlankOrALineBreak) {
  const std::unordered_map<std::string, int32_t> dic;
  const std::vector<int32_t> list;
  const std::array<std::string, 0> array{};
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, false), "{ }");
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, true), "{\n}");
  EXPECT_EQ(ListExtensions::ToStringFull(list, false), "{ }");
  EXPECT_EQ(ListExtensions::ToStringFull(list, true), "{\n}");
  EXPECT_EQ(ArrayExtensions::ToStringFull(array, false), "{ }");
}

TEST(CollectionToStringFull, ListsAndArraysNumberTheirItemsFromZero) {
  const std::vector<std::string> list{"x", "y"};
  EXPECT_EQ(ListExtensions::ToStringFull(list, false), "{ [0]x, [1]y }");
  EXPECT_EQ(ListExtensions::ToStringFull(list, true), "{\n   [0]x,\n   [1]y\n}");

  const int32_t plain[] = {7, 8, 9};
  EXPECT_EQ(ArrayExtensions::ToStringFull(plain, false), "{ [0]7, [1]8, [2]9 }");
  const std::vector<double> values{2.5, -0.0};
  EXPECT_EQ(ArrayExtensions::ToStringFull(std::span<const double>(values), false),
            "{ [0]2.5, [1]-0 }");
}

TEST(CollectionToStringFull, TheLastItemLosesItsOwnTrailingCommasAndTheOthersKeepThem) {
  const std::vector<std::string> list{"a,,", "b,,"};
  EXPECT_EQ(ListExtensions::ToStringFull(list, false), "{ [0]a,,, [1]b }");
  const base::OrderedMap<std::string, std::string> dic{{"k", "v,"}, {"last", "w,,"}};
  // A value ends inside its braces, so only the entry's own comma goes.
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, false), "{ {k, v,}, {last, w,,} }");
  const std::vector<std::string> onlyCommas{",,"};
  EXPECT_EQ(ListExtensions::ToStringFull(onlyCommas, false), "{ [0] }");
}

TEST(DictionaryExtensionsMerge, AddsEveryEntryInTheOrderOfTheMerge) {
  base::OrderedMap<std::string, int32_t> dic{{"a", 1}};
  const base::OrderedMap<std::string, int32_t> merge{{"c", 3}, {"b", 2}};
  DictionaryExtensions::Merge(dic, merge);
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, false), "{ {a, 1}, {c, 3}, {b, 2} }");
}

TEST(DictionaryExtensionsMerge, FailsAtASharedKeyAndKeepsWhatWasAddedBeforeIt) {
  base::OrderedMap<std::string, int32_t> dic{{"a", 1}, {"b", 2}};
  const base::OrderedMap<std::string, int32_t> merge{{"c", 3}, {"b", 20}, {"d", 4}};
  EXPECT_THROW(DictionaryExtensions::Merge(dic, merge), std::invalid_argument);
  EXPECT_EQ(DictionaryExtensions::ToStringFull(dic, false), "{ {a, 1}, {b, 2}, {c, 3} }");
}

}  // namespace
}  // namespace utility_test

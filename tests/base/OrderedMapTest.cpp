/*
 * Checks that base::OrderedMap behaves as a map by key while enumerating its entries in the order
 * the keys were first added. Short tests cover insertion, erasure, look-up, assignment and
 * copying, mostly by flattening the map with EntriesOf and comparing the list. The last test runs
 * a long repeatable sequence of operations against a plain vector that serves as the model.
 */
#include "platform/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = base::OrderedMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Copies the entries in iteration order, so that one comparison checks keys, values and order
// together.
Entries EntriesOf(const Map& map) {
  Entries entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, value);
  return entries;
}

TEST(OrderedMap, EnumeratesInOrderOfFirstInsertion) {
  Map map;
  map["zeta"] = 1;
  map["alpha"] = 2;
  map.insert("mid", 3);
  map["zeta"] = 10;  // an existing key keeps its place
  // Unlike operator[] above, insert leaves the value of a present key alone: alpha stays 2.
  EXPECT_FALSE(map.insert("alpha", 99).second);
  EXPECT_EQ(EntriesOf(map), (Entries{{"zeta", 10}, {"alpha", 2}, {"mid", 3}}));
  EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, EraseKeepsTheOrderOfTheRest) {
  Map map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  EXPECT_EQ(map.erase("b"), 1u);
  EXPECT_EQ(map.erase("b"), 0u);
  EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"c", 3}, {"d", 4}}));
  // A key that comes back goes to the end.
  map["b"] = 5;
  EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"c", 3}, {"d", 4}, {"b", 5}}));
  // Erasing by iterator returns the entry that followed, here d after c, so a loop can go on from
  // it.
  const auto next = map.erase(map.find("c"));
  EXPECT_EQ(next->first, "d");
  EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"d", 4}, {"b", 5}}));
}

TEST(OrderedMap, LooksUpByKey) {
  Map map{{"a", 1}, {"b", 2}};
  EXPECT_TRUE(map.contains("a"));
  EXPECT_FALSE(map.contains("x"));
  EXPECT_EQ(map.find("b")->second, 2);
  EXPECT_EQ(map.find("x"), map.end());
  EXPECT_EQ(map.at("a"), 1);
  EXPECT_THROW(map.at("x"), std::out_of_range);
  const Map& constant = map;
  EXPECT_EQ(constant.find("a")->second, 1);
  EXPECT_THROW(constant.at("x"), std::out_of_range);
  // operator[] of a missing key adds it with a value-initialised value.
  EXPECT_EQ(map["new"], 0);
  // a, b and new: the failed look-ups of x above added nothing.
  EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, TryEmplaceAndInsertOrAssign) {
  Map map;
  EXPECT_TRUE(map.try_emplace("a", 1).second);
  EXPECT_FALSE(map.try_emplace("a", 2).second);
  EXPECT_EQ(map.at("a"), 1);
  EXPECT_TRUE(map.insert_or_assign("b", 3).second);
  // Overwrites the value in place, so a stays ahead of b in the list below.
  const auto [it, added] = map.insert_or_assign("a", 4);
  EXPECT_FALSE(added);
  EXPECT_EQ(it->second, 4);
  EXPECT_EQ(EntriesOf(map), (Entries{{"a", 4}, {"b", 3}}));
  map.clear();
  // Clearing must empty the look-up as well as the list, or contains would still find a.
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.contains("a"));
  map["c"] = 1;
  EXPECT_EQ(EntriesOf(map), (Entries{{"c", 1}}));
}

TEST(OrderedMap, CopiesHaveTheirOwnIndex) {
  // Held by pointer so that the original can be destroyed while its copies live on.
  auto original = std::make_unique<Map>(Map{{"a", 1}, {"b", 2}});
  Map copy = *original;
  Map assigned;
  assigned = *original;
  original->erase("a");
  original.reset();
  // The copies' look-ups must not point into the destroyed original.
  EXPECT_EQ(copy.at("a"), 1);
  copy.erase("a");
  EXPECT_EQ(EntriesOf(copy), (Entries{{"b", 2}}));
  EXPECT_EQ(assigned.find("a")->second, 1);

  Map moved = std::move(assigned);
  EXPECT_EQ(moved.at("b"), 2);
  moved.erase("a");
  EXPECT_EQ(EntriesOf(moved), (Entries{{"b", 2}}));
}

// A long run of mixed operations against a plain list kept in order.
TEST(OrderedMap, AgreesWithAnOrderedListOverManyOperations) {
  base::OrderedMap<int, int> map;
  std::vector<std::pair<int, int>> model;
  // A fixed seed makes a failure repeatable. The unsigned arithmetic wraps by definition, and the
  // upper bits are used because the low bits of such a generator repeat quickly.
  uint32_t state = 7;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  for (int step = 0; step < 5000; ++step) {
    // With only 64 keys, 5000 steps often meet keys that are present, erased or coming back.
    const int key = static_cast<int>(next() % 64);
    const auto found =
        std::find_if(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
    switch (next() % 3) {
      case 0:
        map[key] = step;
        if (found == model.end()) {
          model.emplace_back(key, step);
        } else {
          found->second = step;
        }
        break;
      case 1:
        EXPECT_EQ(map.erase(key), found == model.end() ? 0u : 1u);
        if (found != model.end()) model.erase(found);
        break;
      default:
        EXPECT_EQ(map.contains(key), found != model.end());
        break;
    }
    // Stops at the first step where the two differ, since later mismatches would only follow from
    // it.
    ASSERT_EQ(map.size(), model.size());
  }
  std::vector<std::pair<int, int>> entries(map.begin(), map.end());
  EXPECT_EQ(entries, model);
}

}  // namespace

/*
 * Checks a list of strings that LinkedPreferences keeps in PlayerPrefs as ten numbered slots per
 * key. The tests add through the class and look at the raw slots, or plant raw slots and read them
 * through the class, which pins both the slot names and the behaviour. Reading runs from slot 000
 * to the first empty one, so a hole hides whatever lies behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/prefs/LinkedPreferences.h"

namespace utility_test {
namespace {

using Brumel::LinkedPreferences;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kEmptyWarning = "LinkedPreferences: key(k) don't have elements;";

class LinkedPreferencesTest : public testing_support::RuntimeFixture {};

TEST_F(LinkedPreferencesTest, SlotsAreKeyUnderscoreThreeDigits) {
  LinkedPreferences::AddString("k", "a");
  LinkedPreferences::AddString("k", "b");
  EXPECT_EQ(PlayerPrefs::GetString("k_000"), "a");
  EXPECT_EQ(PlayerPrefs::GetString("k_001"), "b");
  EXPECT_THAT(LinkedPreferences::GetString("k"), ElementsAre("a", "b"));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// Slots 000 to 009 take 1 to 10. The eleventh add drops 1, moves the rest down one slot and puts
// 11 in 009, so no slot 010 appears.
TEST_F(LinkedPreferencesTest, ElevenAddsDropTheOldest) {
  for (int i = 1; i <= 11; ++i) LinkedPreferences::AddString("k", std::to_string(i));
  EXPECT_THAT(LinkedPreferences::GetString("k"),
              ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
  EXPECT_EQ(PlayerPrefs::GetString("k_009"), "11");
  EXPECT_FALSE(PlayerPrefs::HasKey("k_010"));
}

TEST_F(LinkedPreferencesTest, AddFillsTheFirstGapAndReadingStopsAtAGap) {
  PlayerPrefs::SetString("k_000", "a");
  PlayerPrefs::SetString("k_001", "b");
  PlayerPrefs::SetString("k_003", "d");
  EXPECT_THAT(LinkedPreferences::GetString("k"), ElementsAre("a", "b"));
  // Slot 002 is the first free one, so c goes there, and d in 003, out of reach until now, joins
  // the list.
  LinkedPreferences::AddString("k", "c");
  EXPECT_EQ(PlayerPrefs::GetString("k_002"), "c");
  EXPECT_THAT(LinkedPreferences::GetString("k"), ElementsAre("a", "b", "c", "d"));
}

TEST_F(LinkedPreferencesTest, EmptyListWarnsAlways) {
  EXPECT_THAT(LinkedPreferences::GetString("k"), IsEmpty());
  EXPECT_EQ(LinkedPreferences::ToString("k"), "LinkedPreferences(k) { }");
  // One warning comes from GetString and one from ToString.
  EXPECT_THAT(Warnings(), ElementsAre(kEmptyWarning, kEmptyWarning));
}

// A comma follows each of slots 000 to 008 but not 009, so a short list ends in a comma and a full
// one does not.
TEST_F(LinkedPreferencesTest, ToStringListsEverySlotWithCommasBeforeTheTenth) {
  for (const char* value : {"a", "b", "c"}) LinkedPreferences::AddString("k", value);
  EXPECT_EQ(LinkedPreferences::ToString("k"), "LinkedPreferences(k) { a, b, c, }");
  for (int i = 4; i <= 10; ++i) LinkedPreferences::AddString("k", std::to_string(i));
  EXPECT_EQ(LinkedPreferences::ToString("k"),
            "LinkedPreferences(k) { a, b, c, 4, 5, 6, 7, 8, 9, 10 }");
}

TEST_F(LinkedPreferencesTest, DeleteKeyRemovesAllTenSlots) {
  for (int i = 0; i < 10; ++i) LinkedPreferences::AddString("k", std::to_string(i));
  PlayerPrefs::SetString("other_000", "x");
  LinkedPreferences::DeleteKey("k");
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(PlayerPrefs::HasKey("k_00" + std::to_string(i)));
  EXPECT_TRUE(PlayerPrefs::HasKey("other_000"));
}

// With free slots left, c goes after b instead of over it, and not into slot 009, where reading
// would stop before reaching it.
TEST_F(LinkedPreferencesTest, ReplaceLastOnAListWithAGapKeepsTheValueReachable) {
  PlayerPrefs::SetString("k_000", "a");
  PlayerPrefs::SetString("k_001", "b");
  LinkedPreferences::ReplaceLastString("k", "c");
  EXPECT_THAT(LinkedPreferences::GetString("k"), ElementsAre("a", "b", "c"));
  EXPECT_FALSE(PlayerPrefs::HasKey("k_009"));
}

}  // namespace
}  // namespace utility_test

#include "platform/base/Enum.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

enum class State : int32_t { Locked = 0, Available = 1, Owned = 2, Equipped = 3 };

constexpr std::array<base::EnumMember, 4> kStateNames{{
    {0, "Locked"},
    {1, "Available"},
    {2, "Owned"},
    {3, "Equipped"},
}};

// Deliberately not in value order: the text is still in increasing value.
constexpr std::array<base::EnumMember, 5> kSideNames{{
    {512, "WestEmpty"},
    {1, "NorthEmpty"},
    {64, "EastEmpty"},
    {8, "SouthEmpty"},
    {0, "Closed"},
}};

constexpr std::array<base::EnumMember, 4> kWithComposite{{
    {1, "A"},
    {2, "B"},
    {4, "C"},
    {6, "BC"},
}};

TEST(EnumText, IsTheMemberNameOrTheNumber) {
  EXPECT_EQ(base::EnumText(State::Owned, kStateNames), "Owned");
  EXPECT_EQ(base::EnumText(State::Locked, kStateNames), "Locked");
  EXPECT_EQ(base::EnumText(static_cast<State>(7), kStateNames), "7");
  EXPECT_EQ(base::EnumText(static_cast<State>(-1), kStateNames), "-1");
}

TEST(FlagsText, NamesTheMembersThatMakeUpTheValue) {
  struct Case {
    int64_t value;
    const char* text;
  };
  for (const Case& c :
       {Case{585, "NorthEmpty, SouthEmpty, EastEmpty, WestEmpty"},
        Case{513, "NorthEmpty, WestEmpty"}, Case{64, "EastEmpty"}, Case{0, "Closed"},
        // Bits that no member covers give the number.
        Case{2, "2"}, Case{515, "515"}}) {
    EXPECT_EQ(base::FlagsText(c.value, kSideNames), c.text) << c.value;
  }
  // An exact member wins; otherwise the larger members are taken first.
  EXPECT_EQ(base::FlagsText(6, kWithComposite), "BC");
  EXPECT_EQ(base::FlagsText(7, kWithComposite), "A, BC");
  // Zero without a zero member.
  EXPECT_EQ(base::FlagsText(0, kWithComposite), "0");
}

TEST(TryParseEnum, AcceptsNamesAndNumbers) {
  State state = State::Locked;
  EXPECT_TRUE(base::TryParseEnum("Owned", kStateNames, state));
  EXPECT_EQ(state, State::Owned);
  EXPECT_TRUE(base::TryParseEnum(" Equipped ", kStateNames, state));
  EXPECT_EQ(state, State::Equipped);
  EXPECT_TRUE(base::TryParseEnum("1", kStateNames, state));
  EXPECT_EQ(state, State::Available);
  // A number is taken whether or not a member has it.
  EXPECT_TRUE(base::TryParseEnum("-4", kStateNames, state));
  EXPECT_EQ(static_cast<int32_t>(state), -4);

  state = State::Owned;
  for (const char* text : {"owned", "Own", "", "  ", "Owned, Locked", "3000000000", "1x"}) {
    EXPECT_FALSE(base::TryParseEnum(text, kStateNames, state)) << text;
    EXPECT_EQ(state, State::Owned) << text;
  }
}

}  // namespace

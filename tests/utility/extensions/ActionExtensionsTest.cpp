#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "utility/ActionExtensions.h"

namespace utility_test {
namespace {

using Brumel::ActionExtensions;

TEST(ActionExtensionsFire, EmptyEventsAndDelegatesAreLeftAloneAtEveryArity) {
  const base::Event<> none;
  const base::Event<int32_t> one;
  const base::Event<std::string, bool> two;
  EXPECT_NO_THROW(ActionExtensions::Fire(none));
  EXPECT_NO_THROW(ActionExtensions::Fire(one, 3));
  EXPECT_NO_THROW(ActionExtensions::Fire(two, std::string("id"), true));

  const std::function<void()> noDelegate;
  const std::function<void(float)> noFloatDelegate;
  EXPECT_NO_THROW(ActionExtensions::Fire(noDelegate));
  EXPECT_NO_THROW(ActionExtensions::Fire(noFloatDelegate, 1.5f));
}

TEST(ActionExtensionsFire, CallsEveryListenerInOrderWithTheArguments) {
  std::vector<std::string> calls;
  base::Event<std::string, int32_t> event;
  event.Add([&](std::string id, int32_t n) { calls.push_back("a " + id + std::to_string(n)); });
  event.Add([&](std::string id, int32_t n) { calls.push_back("b " + id + std::to_string(n)); });

  ActionExtensions::Fire(event, std::string("freeChest"), 2);

  EXPECT_EQ(calls, (std::vector<std::string>{"a freeChest2", "b freeChest2"}));
}

TEST(ActionExtensionsFire, CallsAPresentDelegate) {
  int32_t received = 0;
  const std::function<void(int32_t)> delegate = [&](int32_t value) { received = value; };
  ActionExtensions::Fire(delegate, -4);
  EXPECT_EQ(received, -4);
}

struct BitCase {
  int32_t flags;
  int32_t flag;
  bool expected;
};

class BitwiseComparisson : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitwiseComparisson, IsTrueOnlyWhenTheMaskedBitsArePositive) {
  EXPECT_EQ(ActionExtensions::BitwiseComparisson(GetParam().flags, GetParam().flag),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, BitwiseComparisson,
    ::testing::Values(BitCase{6, 2, true}, BitCase{6, 1, false}, BitCase{7, 4, true},
                      BitCase{0, 0, false}, BitCase{7, 0, false},
                      // Bit 31 masks to a negative number, so it never counts on its own.
                      BitCase{INT32_MIN, INT32_MIN, false}, BitCase{-1, INT32_MIN, false},
                      BitCase{-1, INT32_MIN | 1, false}, BitCase{-1, 0x40000000, true}));

}  // namespace
}  // namespace utility_test

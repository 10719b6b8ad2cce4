/*
 * Runs Constants::TimeToString over a table of times in seconds and compares the text, one test
 * per row. The rows cover truncation, dropped hours, negative times and values that no int can
 * hold.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/core/Constants.h"

namespace {

struct TimeCase {
  float time;
  const char* text;
};

class TimeToStringTest : public ::testing::TestWithParam<TimeCase> {};

// 3725 seconds are 62 whole minutes and 5 seconds, and 62 modulo 60 leaves 02:05. Saturation at
// 2147483647 gives 35791394 minutes, 14 past the hour, and 7 seconds; the lowest int is one
// further from zero, hence -08.
TEST_P(TimeToStringTest, FormatsMinutesAndSecondsOfTheWholeSeconds) {
  EXPECT_EQ(Constants::TimeToString(GetParam().time), GetParam().text) << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TimeToStringTest,
    ::testing::Values(TimeCase{0.0f, "00:00"}, TimeCase{0.99f, "00:00"}, TimeCase{9.0f, "00:09"},
                      TimeCase{59.999f, "00:59"}, TimeCase{60.0f, "01:00"},
                      TimeCase{95.0f, "01:35"}, TimeCase{125.9f, "02:05"},
                      TimeCase{3599.0f, "59:59"},
                      // Hours are dropped.
                      TimeCase{3600.0f, "00:00"}, TimeCase{3725.0f, "02:05"},
                      TimeCase{86400.0f + 61.0f, "01:01"},
                      // Cut toward zero; both components keep the sign.
                      TimeCase{-0.5f, "00:00"}, TimeCase{-65.0f, "-01:-05"},
                      // Outside the int range the seconds saturate; NaN counts as 0.
                      TimeCase{1e10f, "14:07"}, TimeCase{-1e10f, "-14:-08"},
                      TimeCase{std::numeric_limits<float>::quiet_NaN(), "00:00"},
                      TimeCase{std::numeric_limits<float>::infinity(), "14:07"}));

}  // namespace

#include "platform/base/WebDate.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::WebDate;

class WebDateTest : public ::testing::Test {
 protected:
  void SetUp() override { base::SetCurrentCalendar(&clock_); }
  void TearDown() override { base::SetCurrentCalendar(nullptr); }
  // 2026-01-01 UTC, two hours east: local time must not matter here.
  base::VirtualClock clock_{base::VirtualClock::kDefaultStartTicks,
                            2 * base::TimeSpan::TicksPerHour};
};

TEST_F(WebDateTest, ReadsTheThreeFormsAsUtc) {
  const DateTime expected(1994, 11, 6, 8, 49, 37);
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                           "Sun Nov  6 08:49:37 1994", "Sun Nov 06 08:49:37 1994",
                           "  Sun, 06 Nov 1994 08:49:37 GMT\r\n"}) {
    DateTime result;
    ASSERT_TRUE(WebDate::TryParse(text, result)) << text;
    EXPECT_EQ(result, expected) << text;
    EXPECT_EQ(result.Kind(), DateTimeKind::Utc) << text;
  }
  DateTime result;
  ASSERT_TRUE(WebDate::TryParse("Thu, 16 Nov 2034 23:59:59 GMT", result));
  EXPECT_EQ(result, DateTime(2034, 11, 16, 23, 59, 59));
}

TEST_F(WebDateTest, TwoDigitYearsAreAtMostFiftyYearsAhead) {
  struct Case {
    const char* text;
    int year;
  };
  // Now is 2026: 26 is this year, 76 the last year still within 50, 77 is 1977.
  for (const Case& c :
       {Case{"Friday, 06-Nov-26 08:49:37 GMT", 2026}, Case{"Friday, 06-Nov-76 08:49:37 GMT", 2076},
        Case{"Sunday, 06-Nov-77 08:49:37 GMT", 1977},
        Case{"Sunday, 06-Nov-94 08:49:37 GMT", 1994}}) {
    DateTime result;
    ASSERT_TRUE(WebDate::TryParse(c.text, result)) << c.text;
    EXPECT_EQ(result.Year(), c.year) << c.text;
  }
}

TEST_F(WebDateTest, RejectsEverythingElse) {
  for (const char* text : {
           "",
           "Sun, 06 Nov 1994 08:49:37",        // no zone
           "Sun, 06 Nov 1994 08:49:37 UTC",    // not GMT
           "sun, 06 nov 1994 08:49:37 gmt",    // names are case-sensitive
           "Mon, 06 Nov 1994 08:49:37 GMT",    // wrong weekday
           "Sun, 6 Nov 1994 08:49:37 GMT",     // one-digit day
           "Sun,  06 Nov 1994 08:49:37 GMT",   // two blanks
           "Thu, 31 Nov 1994 08:49:37 GMT",    // no such day
           "Wed, 29 Feb 1995 08:49:37 GMT",    // not a leap year
           "Sun, 06 Nov 1994 24:00:00 GMT",    // no such hour
           "Sun, 06 Nov 1994 08:49:60 GMT",    // a leap second cannot be held
           "Sun, 06 Nov 1994 8:49:37 GMT",     // one-digit hour
           "Sun, 06 Nov 1994 08:49:37 GMT x",  // trailing text
           "Sun, 06-Nov-94 08:49:37 GMT",      // short weekday in the RFC 850 form
           "Sunday, 06 Nov 1994 08:49:37 GMT",
           "Sun Nov 6 08:49:37 1994",  // asctime pads the day with a blank
           "Sun Nov  6 08:49:37 94",
           "Sun, 06 Nov 0000 08:49:37 GMT",
       }) {
    DateTime result(42);
    EXPECT_FALSE(WebDate::TryParse(text, result)) << text;
    EXPECT_EQ(result.Ticks(), 42) << text;
  }
}

}  // namespace

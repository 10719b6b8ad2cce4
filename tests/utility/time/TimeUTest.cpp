/*
 * Checks how TimeU::GetServerTime finds a date and how the day checks compare and save day
 * numbers. Addresses are asked in order; an answer counts only if its status is accepted and its
 * DATE header can be parsed, otherwise the next address is tried. The callback gets the date in
 * local time or, if none was found, a failure carrying the device's own time. Logs are compared as
 * whole lists, so the debug switch and the place of ClearLog matter. The day checks use two
 * PlayerPrefs keys, one for the UTC day and one for the local day.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/utility/time/ServerClockFixture.h"
#include "utility/DebugU.h"
#include "utility/RoutineHost.h"
#include "utility/time/ServerTimeResponse.h"
#include "utility/time/TimeU.h"

namespace utility_test {
namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using Brumel::DebugU;
using Brumel::ServerTimeResponse;
using Brumel::TimeU;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ServerTimeRequest : public ServerClockFixture {
 protected:
  void Fetch(std::vector<std::string> urls) {
    TimeU::GetServerTime([this](ServerTimeResponse r) { responses.push_back(r); }, urls);
  }

  std::vector<ServerTimeResponse> responses;
};

TEST_F(ServerTimeRequest, AnAnswerRefusedForItsStatusListsItsHeadersAndSaysWhy) {
  DebugU::set_enabled(true);
  // Makes the host before the log is cleared, so that nothing its creation may write gets into the
  // lists compared below.
  Brumel::RoutineHost::instance();
  ClearLog();
  services::WebResponse refused;
  // The DATE header is valid, and the answer is refused for its status alone. Its headers are
  // still listed, numbered from 01.
  refused.status = 503;
  refused.headers.insert("DATE", "Thu, 01 Jan 2026 12:00:00 GMT");
  refused.headers.insert("RETRY-AFTER", "120");
  fake_->Answer(First(), refused);
  Fetch({First()});
  StepFrames(2);

  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  EXPECT_THAT(Warnings(),
              ElementsAre("GetServerTime: " + First() + " answer was refused for its status 503;"));
  EXPECT_THAT(Logged(engine::LogLevel::Info),
              ElementsAre("SERVER TIME HEADERS[" + First() +
                          "]:\n01[  {DATE}: \"Thu, 01 Jan 2026 12:00:00 GMT\"  ]\n"
                          "02[  {RETRY-AFTER}: \"120\"  ]\n"));
}

TEST_F(ServerTimeRequest, ReadsTheDateOfTheFirstAnswerThatHasOne) {
  DebugU::set_enabled(true);
  Brumel::RoutineHost::instance();
  ClearLog();
  fake_->AnswerOk(First(), "page", {{"SERVER", "test"}});
  AnswerDate(Second(), "Thu, 01 Jan 2026 12:00:00 GMT");
  // Has a date too, but must not be asked, as Second() already gives one.
  AnswerDate("https://never.example/", "Fri, 02 Jan 2026 12:00:00 GMT");
  Fetch({First(), Second(), "https://never.example/"});
  StepFrames(2);

  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].success());
  EXPECT_EQ(responses[0].date(), DateTime(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(responses[0].date().Kind(), DateTimeKind::Local);
  EXPECT_THAT(fake_->requested(), ElementsAre(First(), Second()));
  EXPECT_THAT(Warnings(),
              ElementsAre("GetServerTime: " + First() + " \"DATE\" header was not found;"));
  EXPECT_THAT(Logged(engine::LogLevel::Info),
              ElementsAre("SERVER TIME HEADERS[" + First() + "]:\n01[  {SERVER}: \"test\"  ]\n",
                          "SERVER TIME HEADERS[" + Second() +
                              "]:\n01[  {DATE}: \"Thu, 01 Jan 2026 12:00:00 GMT\"  ]\n",
                          "Thu, 01 Jan 2026 12:00:00 GMT", ""));
}

TEST_F(ServerTimeRequest, DateIsConvertedToTheDevicesLocalTime) {
  clock().SetLocalOffsetTicks(TimeSpan(2, 0, 0).Ticks());
  AnswerDate(First(), "Thu, 01 Jan 2026 12:00:00 GMT");
  Fetch({First()});
  StepFrames(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].date(), DateTime(2026, 1, 1, 14, 0, 0));
}

TEST_F(ServerTimeRequest, WithTheSwitchOffOnlyTheDateLinesAreWritten) {
  fake_->AnswerOk(First(), "page");
  AnswerDate(Second(), "not a date");
  AnswerDate("https://third.example/", "Thu, 01 Jan 2026 12:00:00 GMT");
  Fetch({First(), Second(), "https://third.example/"});
  StepFrames(3);
  // First() has no date header and leaves nothing here. Each date text is followed by an empty
  // entry, whether it parses or not.
  EXPECT_THAT(Logged(), ElementsAre("not a date", "", "Thu, 01 Jan 2026 12:00:00 GMT", ""));
}

TEST_F(ServerTimeRequest, MalformedDateIsWarnedAndTheNextAddressTried) {
  DebugU::set_enabled(true);
  ClearLog();
  AnswerDate(Second(), "garbage");
  // Asked alone, so after the malformed date no address is left and the request fails.
  Fetch({Second()});
  StepFrames(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  EXPECT_THAT(Warnings(), ElementsAre("GetServerTime: DATE header string was malformed " +
                                      Second() + "[garbage]; "));
}

struct CommaCase {
  std::string name;
  bool firstAddress;
  std::string header;
  std::optional<std::string> used;  // the text written and parsed, none when skipped
  bool success;
};

class CommaRule : public ServerTimeRequest, public ::testing::WithParamInterface<CommaCase> {};

TEST_P(CommaRule, AppliesToTheFirstDefaultAddressOnly) {
  const CommaCase& c = GetParam();
  const std::string url = c.firstAddress ? First() : "https://other.example/";
  AnswerDate(url, c.header);
  Fetch({url});
  StepFrames(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].success(), c.success);
  if (c.used) {
    // Text that reaches the parser is logged even if it does not parse, as with the lone comma.
    EXPECT_THAT(Logged(), ElementsAre(*c.used, ""));
  } else {
    EXPECT_THAT(Logged(), IsEmpty());
  }
  // On failure date() is the device's time, so only a success can be compared.
  if (c.success) {
    EXPECT_EQ(responses[0].date(), DateTime(2026, 1, 1, 12, 0, 0));
  }
}

// Fields are the parts between commas, and a plain date already has two. From the first default
// address a longer header is cut to its first two fields: the one ending in a, b has four and
// loses the last two, while two commas alone make three empty fields and become one comma, which
// does not parse. Another address keeps its header whole, so the same four fields fail there. An
// empty header is skipped and nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Headers, CommaRule,
    ::testing::Values(CommaCase{"TwoFieldsWhole", true, "Thu, 01 Jan 2026 12:00:00 GMT",
                                "Thu, 01 Jan 2026 12:00:00 GMT", true},
                      CommaCase{"FourFieldsCut", true, "Thu, 01 Jan 2026 12:00:00 GMT, a, b",
                                "Thu, 01 Jan 2026 12:00:00 GMT", true},
                      CommaCase{"ThreeFieldsCut", true, "Thu, 01 Jan 2026 12:00:00 GMT,x",
                                "Thu, 01 Jan 2026 12:00:00 GMT", true},
                      CommaCase{"OtherAddressWhole", false, "Thu, 01 Jan 2026 12:00:00 GMT, a, b",
                                "Thu, 01 Jan 2026 12:00:00 GMT, a, b", false},
                      CommaCase{"OnlyCommas", true, ",,", ",", false},
                      CommaCase{"EmptySkipped", true, "", std::nullopt, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ServerTimeRequest, ErrorAnswersDateDoesNotCount) {
  // Both dates would parse, but 503 and 302 are refused for the status, so a redirect does not
  // count either.
  AnswerDate(First(), "Fri, 02 Jan 2026 12:00:00 GMT", 503);
  AnswerDate(Second(), "Thu, 01 Jan 2026 12:00:00 GMT", 302);
  Fetch({First(), Second()});
  StepFrames(2);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  EXPECT_THAT(fake_->requested(), ElementsAre(First(), Second()));
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(ServerTimeRequest, FailureReportsTheDevicesTimeOnce) {
  Fetch({"https://unknown.example/"});
  StepFrames(1);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  // The test clock stands still between steps, so the two times are exactly equal.
  EXPECT_EQ(responses[0].date(), DateTime::Now());
  StepFrames(5);
  EXPECT_EQ(responses.size(), 1u);
}

TEST_F(ServerTimeRequest, AServerThatNeverAnswersTimesOutAndTheNextIsTried) {
  fake_->NeverAnswer(First());
  AnswerDate(Second(), "Thu, 01 Jan 2026 12:00:00 GMT");
  Fetch({First(), Second()});
  // Still waiting after 29 seconds and done by 31, so the time limit for the first address lies
  // between, and the second address answers in the frames left.
  StepSeconds(29.0, 0.5);
  EXPECT_TRUE(responses.empty());
  StepSeconds(2.0, 0.5);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].success());
}

TEST_F(ServerTimeRequest, EmptyListReportsFailureAtOnce) {
  // No frame is stepped in this test: with no address to ask, the callback runs inside the call
  // itself.
  Fetch({});
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  EXPECT_EQ(responses[0].date(), DateTime(2026, 1, 1, 0, 0, 0));
  EXPECT_THAT(fake_->requested(), IsEmpty());
}

TEST_F(ServerTimeRequest, ErrorInsideTheRoutineStillReportsFailure) {
  // A refused status moves on to the next address, but an error in starting a transfer ends the
  // whole request, so the third address is not asked.
  fake_->FailToStart(Second(), "transfer refused");
  AnswerDate(First(), "Thu, 01 Jan 2026 12:00:00 GMT", 404);
  Fetch({First(), Second(), "https://later.example/"});
  StepFrames(2);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success());
  EXPECT_THAT(Errors(), ElementsAre("[TimeU] GetServerTime failed: transfer refused"));
  EXPECT_THAT(fake_->requested(), ElementsAre(First(), Second()));
}

TEST_F(ServerTimeRequest, RunsUnderItsTagWhichGoesWhenItEnds) {
  // Three frames of delay keep the routine alive long enough to see its object; by the fourth
  // frame it has ended and the object is gone.
  AnswerDate(First(), "Thu, 01 Jan 2026 12:00:00 GMT", 200, 3);
  Fetch({First()});
  EXPECT_NE(engine::GameObject::Find("_RoutineHost/getServerTime"), nullptr);
  StepFrames(4);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(engine::GameObject::Find("_RoutineHost/getServerTime"), nullptr);
}

class ResponseMaking : public testing_support::RuntimeFixture {};

// A given date counts only together with success. In the other three cases the current time is
// taken, here 90 seconds after the clock's start.
TEST_F(ResponseMaking, DateIsTheGivenOneOnlyOnSuccess) {
  clock().Advance(90.0);
  const DateTime given(2020, 5, 6, 7, 8, 9);
  const DateTime now(2026, 1, 1, 0, 1, 30);
  EXPECT_EQ(ServerTimeResponse(true, given).date(), given);
  EXPECT_EQ(ServerTimeResponse(true).date(), now);
  EXPECT_EQ(ServerTimeResponse(false, given).date(), now);
  EXPECT_EQ(ServerTimeResponse(false).date(), now);
  EXPECT_TRUE(ServerTimeResponse(true).success());
  EXPECT_FALSE(ServerTimeResponse(false, given).success());
}

// ---------------------------------------------------------------- day checks

class DayChecks : public testing_support::RuntimeFixture {};

constexpr int32_t kNewYear2026 = 46023;  // 2026-01-01 as a day number

struct TomorrowCase {
  int32_t saved;
  int32_t serverDate;
  bool save;
  bool later;
};

class Tomorrow : public DayChecks, public ::testing::WithParamInterface<TomorrowCase> {};

// A later day replaces the saved one even when save is false: 4999 becomes 5000. An equal or
// earlier day changes nothing, so a saved 5001 stays when 5000 is passed.
TEST_P(Tomorrow, OnlyALaterDayCountsAndIsSavedWhateverTheFlag) {
  const TomorrowCase& c = GetParam();
  PlayerPrefs::SetInt("PP_LastDate", c.saved);
  EXPECT_EQ(TimeU::CheckForTomorrow(c.serverDate, c.save), c.later);
  EXPECT_EQ(PlayerPrefs::GetInt("PP_LastDate"), c.later ? c.serverDate : c.saved);
}

INSTANTIATE_TEST_SUITE_P(Days, Tomorrow,
                         ::testing::Values(TomorrowCase{5000, 5000, true, false},
                                           TomorrowCase{5000, 5000, false, false},
                                           TomorrowCase{4999, 5000, false, true},
                                           TomorrowCase{4999, 5000, true, true},
                                           TomorrowCase{5001, 5000, true, false}));

TEST_F(DayChecks, TomorrowOfTheDeviceUsesTheUtcDay) {
  // 03:00 UTC on 2026-01-01 is still 2025-12-31 five hours west.
  clock().SetLocalOffsetTicks(-TimeSpan(5, 0, 0).Ticks());
  clock().Advance(3 * 3600.0);
  // Nothing is saved yet, and that counts as an earlier day. This call stores 46023, so asking
  // again on the same day gives false.
  EXPECT_TRUE(TimeU::CheckForTomorrow(true));
  EXPECT_EQ(PlayerPrefs::GetInt("PP_LastDate"), kNewYear2026);
  EXPECT_FALSE(TimeU::CheckForTomorrow(false));
  // The check for today keeps its day under a key of its own, which this check must leave alone.
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_LastToday"));
}

TEST_F(DayChecks, TodayIsSavedOnlyWhenAskedAndThenMatches) {
  // The same moment as in the test before, but here the local day counts: it is 22:00 on
  // 2025-12-31, so 46022 is saved.
  clock().SetLocalOffsetTicks(-TimeSpan(5, 0, 0).Ticks());
  clock().Advance(3 * 3600.0);
  EXPECT_FALSE(TimeU::CheckToday(false));
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_LastToday"));
  // The comparison comes before the saving, so the call that first stores the day still returns
  // false.
  EXPECT_FALSE(TimeU::CheckToday(true));
  EXPECT_EQ(PlayerPrefs::GetInt("PP_LastToday"), kNewYear2026 - 1);
  EXPECT_TRUE(TimeU::CheckToday(false));
  EXPECT_TRUE(TimeU::CheckToday(true));
  clock().Advance(24 * 3600.0);
  EXPECT_FALSE(TimeU::CheckToday(false));
}

}  // namespace
}  // namespace utility_test

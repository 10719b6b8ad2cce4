/*
 * Checks what the local analytics services write down and, just as much, what they leave out. The
 * game and engine services append to one shared file, a JSON object per line, and the tests read
 * that file back through the fixture's helpers. The web tracker is checked through the list of
 * hits it returns instead.
 */
#include "platform/services/analytics/LocalAnalytics.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/AnalyticsFile.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class LocalAnalyticsTest : public testing_support::RuntimeFixture {
 protected:
  // Parses each line on its own, so a torn or blank line throws and fails the test. A file that
  // cannot be opened gives an empty list.
  static std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(services::AnalyticsFile::Path());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Returns the raw text, so that a search finds a secret wherever it stands, in a key, a value or
  // a nested object.
  static std::string Text() {
    std::ifstream in(services::AnalyticsFile::Path());
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(LocalAnalyticsTest, GameAndEngineEventsAppendJsonLines) {
  services::LocalGameAnalytics game;
  services::LocalEngineAnalytics engineAnalytics;
  game.Initialize("GAMEKEY0001", "SECRETKEY0002");
  game.NewProgressionEvent(services::ProgressionStatus::Complete, "world 0", "level 1", "");
  game.NewResourceEvent(services::ResourceFlowType::Sink, "gold", 25.0f, "store", "sword");
  game.NewErrorEvent(services::ErrorSeverity::Warning, "no popup");
  engineAnalytics.CustomEvent("newInstalation", {{"platform", "Android"}});
  engineAnalytics.Transaction("gold.pack.1", 1.99, "EUR", "RECEIPTTEXT", "SIGNATURETEXT");

  // The six calls above give six lines in call order, whichever service made them. Both services
  // are still alive here, so their lines must reach the file without waiting for a destructor.
  const std::vector<nlohmann::json> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].at("configured"), true);
  EXPECT_EQ(lines[1].at("status"), "Complete");
  EXPECT_EQ(lines[1].at("progression02"), "level 1");
  EXPECT_EQ(lines[2].at("flow"), "Sink");
  EXPECT_EQ(lines[3].at("severity"), "Warning");
  EXPECT_EQ(lines[4].at("service"), "engine");
  EXPECT_EQ(lines[4].at("parameters").at("platform"), "Android");
  // The transaction notes that a receipt was there, not its text.
  EXPECT_EQ(lines[5].at("hasReceipt"), true);
  // Keys, secrets and receipts stay out of the file.
  for (const char* secret : {"GAMEKEY0001", "SECRETKEY0002", "RECEIPTTEXT", "SIGNATURETEXT"}) {
    EXPECT_THAT(Text(), Not(HasSubstr(secret)));
  }
}

TEST_F(LocalAnalyticsTest, TheWebTrackerRecordsItsHitsWithoutItsId) {
  services::LocalWebTracker tracker;
  tracker.StartSession("WA-0000001-01");
  tracker.LogScreen("/Grelkhold");
  tracker.LogEvent("IAP", "buyGold", "gold.pack.1", 2000);
  tracker.ResetCustomValues();
  // The id can be checked against the tracker, yet the "StartSession" hit does not show it.
  EXPECT_TRUE(tracker.StartedWithId("WA-0000001-01"));
  EXPECT_THAT(tracker.hits(),
              ElementsAre("StartSession", "LogScreen /Grelkhold",
                          "LogEvent IAP|buyGold|gold.pack.1|2000", "ResetCustomValues"));
}

}  // namespace

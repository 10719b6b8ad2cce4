/*
 * Verifies that the first start of an installation writes a single analytics event and that later
 * starts write none. Initialize is run against a simulated platform and stored preferences, and
 * the results are read back from the events file or, with the DebugU switch on, from the captured
 * warnings. The "newInstalation" preference is what carries the memory from one run to the next.
 */
#include "utility/analytics/Analytics.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/AnalyticsFile.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/native/AndroidNative.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class AnalyticsTest : public testing_support::RuntimeFixture {
 protected:
  // Reads one JSON document per line. A file that was never written cannot be opened, so the loop
  // ends at once and the result is empty; a malformed line makes parse throw.
  static std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(services::AnalyticsFile::Path());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(AnalyticsTest, ANewInstallationIsReportedOnce) {
  engine::Application::set_platform(engine::RuntimePlatform::Android);
  Brumel::Analytics::Analytics::Initialize();
  // The repeated call must add no second line to the events file.
  Brumel::Analytics::Analytics::Initialize();
  const std::vector<nlohmann::json> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("name"), "newInstalation");
  EXPECT_EQ(events[0].at("parameters").at("platform"), "Android");
  EXPECT_EQ(events[0].at("parameters").at("bundleID"), engine::Application::identifier());
  // Installed from no store.
  EXPECT_EQ(events[0].at("parameters").at("marketPlace"), "Unknown");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("newInstalation"), 1);
}

TEST_F(AnalyticsTest, ALaterRunSendsNothing) {
  // Stands for an earlier run: with the preference at 1 the installation counts as reported.
  engine::PlayerPrefs::SetInt("newInstalation", 1);
  Brumel::Analytics::Analytics::Initialize();
  EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsTest, WithTheDebugSwitchOnEventsAreOnlyLogged) {
  Brumel::DebugU::set_enabled(true);
  Brumel::Analytics::Analytics::Initialize();
  Brumel::Analytics::Analytics::Initialize();
  EXPECT_TRUE(Events().empty());
  // The event appears as a warning that begins with its name, while the events file stays empty.
  EXPECT_THAT(Warnings(), Contains(HasSubstr("AnalyticsController: SendEvent(newInstalation: ")));
  EXPECT_THAT(Warnings(), Contains("Analytics is already initialized;"));
}

TEST_F(AnalyticsTest, TheInstallerIsUnknownOffAndroid) {
  engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Brumel::Native::AndroidNative::GetInstallerPackageName(), "Unknown");
}

}  // namespace

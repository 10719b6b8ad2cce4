/*
 * Checks the DebugU switch and its log calls separately. The switch combines a stored value with
 * the editor flag, and each write to it logs a warning; the log calls do not look at it, so code
 * that wants silence must test the switch itself. The fixture's reset statics and captured log
 * give each test a known start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using engine::Application;
using ::testing::ElementsAre;

using DebugSwitch = testing_support::RuntimeFixture;

TEST_F(DebugSwitch, ReadsTheStoredValueOnADeviceAndIsAlwaysOnInTheEditor) {
  struct Case {
    bool editor;
    bool stored;
    bool expected;
  };
  const std::vector<Case> cases = {
      {false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
  // The third case is the telling one: false is stored, yet the editor flag makes the switch read
  // true.
  for (const Case& c : cases) {
    Application::set_isEditor(c.editor);
    DebugU::set_enabled(c.stored);
    EXPECT_EQ(DebugU::enabled(), c.expected) << "editor " << c.editor << " stored " << c.stored;
  }
}

TEST_F(DebugSwitch, IsOffOnADeviceWhenNothingWroteItAndAfterAReset) {
  EXPECT_FALSE(DebugU::enabled());
  DebugU::set_enabled(true);
  engine::Statics::ResetAll();
  EXPECT_FALSE(DebugU::enabled());
}

TEST_F(DebugSwitch, WritingItAlwaysWarnsEvenWhileItIsOff) {
  // The switch is already off here, so the first warning shows that each write is reported, not
  // each change.
  DebugU::set_enabled(false);
  DebugU::set_enabled(true);
  DebugU::set_enabled(false);
  EXPECT_THAT(Warnings(), ElementsAre("[DebugU] DebugU disabled;", "[DebugU] DebugU enabled;",
                                      "[DebugU] DebugU disabled;"));
}

TEST_F(DebugSwitch, InTheEditorTheWarningNamesTheClassInColour) {
  Application::set_isEditor(true);
  DebugU::set_enabled(true);
  EXPECT_THAT(Warnings(), ElementsAre("[<color=#A082FF>DebugU</color>] DebugU enabled;"));
}

TEST_F(DebugSwitch, ItsLogCallsWriteAtTheirLevelWithTheContextWhateverTheSwitch) {
  // The switch has to be off here, or the three entries would not show that the calls ignore it.
  ASSERT_FALSE(DebugU::enabled());
  engine::GameObject* context = engine::GameObject::Create("Chest");
  DebugU::Log("info", context);
  DebugU::LogWarning("warning");
  DebugU::LogError("error", context);
  const std::vector<engine::LogEntry>& entries = engine::Debug::Captured();
  // Stops the test before the indexing below if an entry is missing.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
  EXPECT_EQ(entries[0].text, "info");
  EXPECT_EQ(entries[0].context, "Chest");
  EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(entries[1].context, "");
  EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
  EXPECT_EQ(entries[2].context, "Chest");
}

}  // namespace
}  // namespace utility_test

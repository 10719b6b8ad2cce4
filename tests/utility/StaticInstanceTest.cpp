/*
 * Checks the life of a Brumel::StaticInstance, an object made by the first call to instance()
 * instead of being placed in a scene. The first call builds the object, logs the announcement,
 * runs the OnInstantiated hook and only then stores the result. Ledger records what it sees inside
 * that hook, so the tests can verify the order afterwards. Resetting the engine's statics forgets
 * the object, and the next call makes a new one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Statics.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/BrumelClass.h"
#include "utility/DebugU.h"
#include "utility/ObjectExtensions.h"
#include "utility/StaticInstance.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Ledger : public Brumel::StaticInstance<Ledger> {
  BRUMEL_CLASS(Ledger, StaticManager)
  BRUMEL_TYPE_NAME(Ledger)

 public:
  Ledger() = default;

  int entries = 7;
  // What the hook saw when it ran.
  bool storedWhenInstantiated = true;
  size_t loggedWhenInstantiated = 0;
  int entriesWhenInstantiated = 0;
  int instantiatedCalls = 0;

 private:
  // Runs inside the first instance() call. The recording fields start with values the hook is
  // expected to change (true to false, 0 to 1, 0 to 7), so a hook that never ran cannot pass for
  // one that did.
  void OnInstantiated() override {
    ++instantiatedCalls;
    storedWhenInstantiated = hasInstance();
    loggedWhenInstantiated = engine::Debug::Captured().size();
    entriesWhenInstantiated = entries;
  }
};

class StaticInstanceBase : public testing_support::RuntimeFixture {
 protected:
  StaticInstanceBase() {
    DebugU::set_enabled(true);
    ClearLog();
  }
};

TEST_F(StaticInstanceBase, IsMadeOnFirstUseAnnouncedBeforeItsHookAndStoredAfterIt) {
  EXPECT_FALSE(Ledger::hasInstance());
  Ledger* ledger = Ledger::instance();
  ASSERT_NE(ledger, nullptr);
  EXPECT_TRUE(Ledger::hasInstance());
  EXPECT_EQ(Ledger::instance(), ledger);
  EXPECT_EQ(ledger->instantiatedCalls, 1);
  EXPECT_FALSE(ledger->storedWhenInstantiated);
  // One message was already captured when the hook ran, so the announcement comes before it.
  EXPECT_EQ(ledger->loggedWhenInstantiated, 1u);
  EXPECT_EQ(ledger->entriesWhenInstantiated, 7) << "the hook sees the class's own initial values";
  EXPECT_THAT(Logged(), ElementsAre("[StaticInstance<Ledger>] Instantiated"));
}

TEST_F(StaticInstanceBase, TheEditorColoursBothClassesOfTheMessage) {
  engine::Application::set_isEditor(true);
  Ledger::instance();
  EXPECT_THAT(Logged(), ElementsAre("[<color=#A082FF>StaticInstance</color><<color=#80C74F>Ledger<"
                                    "/color>>] Instantiated"));
}

TEST_F(StaticInstanceBase, WithTheSwitchOffIsMadeSilently) {
  DebugU::set_enabled(false);
  ClearLog();
  EXPECT_EQ(Ledger::instance()->instantiatedCalls, 1);
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(StaticInstanceBase, AResetOfTheStaticsForgetsTheInstance) {
  // Changed to 9 so that the 7 read after the reset proves a newly built object, not the old one
  // stored again.
  Ledger::instance()->entries = 9;
  engine::Statics::ResetAll();
  EXPECT_FALSE(Ledger::hasInstance());
  EXPECT_EQ(Ledger::instance()->entries, 7);
}

}  // namespace
}  // namespace utility_test

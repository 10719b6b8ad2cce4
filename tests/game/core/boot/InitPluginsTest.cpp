/*
 * Loads the boot scene and checks what it leaves behind: the scene that ends up active, the stored
 * preferences, the chest timers and the calls noted by the local services. Each test puts its
 * preferences, platform or service answers in place first, because loading runs the scene's
 * creation hooks at once, and then steps frames by hand. The frame count matters: some work is
 * done during the load, some in the first frame, and the next scene only appears in the second.
 */
#include "game/core/boot/InitPlugins.h"

#include <memory>
#include <string>
#include <vector>

#include "game/core/items/IconDictionary.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"
#include "platform/services/ads/LocalAdService.h"
#include "platform/services/analytics/LocalAnalytics.h"
#include "platform/services/crash/LocalCrashReporter.h"
#include "platform/services/gameservices/LocalGameServices.h"
#include "platform/services/native/LocalNativeDevice.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerManager.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::SceneManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The reference form of dynamic_cast throws std::bad_cast when the current service is of another
// type, so a wrong setup ends the test instead of yielding a null to check.
template <typename Local, typename Interface>
Local& LocalOf(Interface& service) {
  return dynamic_cast<Local&>(service);
}

class Boot : public testing_support::RuntimeFixture {
 protected:
  // Runs before each test body, so the transport and the scenes are in place by the time LoadBoot
  // is called.
  Boot() {
    // The clock's sync goes nowhere: no answer, as with no network.
    services::WebRequestService::Current().set_transport(
        std::make_unique<services::FakeWebTransport>());
    engine::Content::RegisterProjectScenes();
    // The scenes the boot leads to; their content is not what is tested here.
    runtime().RegisterScene("menu_new", [] { GameObject::Create("MenuFlag"); });
    runtime().RegisterScene("dungeon 1", [] { GameObject::Create("_Main Camera"); });
  }

  // Loads the boot scene as the executable does: its creation hooks run at once.
  void LoadBoot() { runtime().LoadSceneNow("boot", engine::LoadSceneMode::Single); }
  static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

  services::LocalCrashReporter& crash() {
    return LocalOf<services::LocalCrashReporter>(services::CrashReporter::Current());
  }
};

// No "FirstGame" preference is written here; that is what sets this launch apart from the later
// one in the next test.
TEST_F(Boot, AFirstLaunchGoesStraightIntoTheFirstLevel) {
  LoadBoot();
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(ActiveScene(), "boot");

  StepFrames(1);
  // The start asked for the load and filled the icon tables while still in the boot
  // scene, with the loading panel up.
  EXPECT_EQ(ActiveScene(), "boot");
  EXPECT_FALSE(IconDictionary::weaponID_IconsDct.empty());
  EXPECT_TRUE(GameObject::Find("Loading") != nullptr);
  EXPECT_EQ(GameObject::Find("Intro"), nullptr);

  StepFrames(1);
  EXPECT_EQ(ActiveScene(), "dungeon 1");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Boot, ALaterLaunchLoadsTheTitleAndUnlocksTheTournamentDraw) {
  // Both values have to be stored before LoadBoot, which runs the creation hooks immediately.
  PlayerPrefs::SetInt("FirstGame", 1);
  PlayerPrefs::SetInt("TournamentDrawLocked", 1);
  LoadBoot();
  StepFrames(2);
  EXPECT_EQ(ActiveScene(), "menu_new");
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentDrawLocked", -1), 0);
}

TEST_F(Boot, TheChestTimersAreCreatedDisabledAndOutliveTheBootScene) {
  LoadBoot();
  StepFrames(2);
  // The boot scene has been replaced by now, so a manager that is still there was kept across a
  // Single load.
  auto* manager = Brumel::Game::GameTimerManager::instance();
  ASSERT_NE(manager, nullptr);
  std::vector<std::string> ids;
  for (auto* timer : manager->GetComponents<Brumel::Game::GameTimer>()) {
    ids.push_back(timer->id());
    EXPECT_FALSE(timer->enabled()) << timer->id();
  }
  // ElementsAre also checks the order, so the free chest's timer has to be added before the match
  // chest's.
  EXPECT_THAT(ids, ElementsAre("freeChest", "matchChest"));
  EXPECT_EQ(manager->GetTimer("freeChest")->maxValue(), 1);
  EXPECT_EQ(manager->GetTimer("matchChest")->maxValue(), 2);
}

struct LanguageCase {
  engine::SystemLanguage system;
  const char* stored;
};

// Two of the languages are stored under their own names; Spanish and French fall back to English.
TEST_F(Boot, StoresTheInterfaceLanguage) {
  for (const LanguageCase& c : {LanguageCase{engine::SystemLanguage::Japanese, "Japanese"},
                                LanguageCase{engine::SystemLanguage::Portuguese, "Portuguese"},
                                LanguageCase{engine::SystemLanguage::Spanish, "English"},
                                LanguageCase{engine::SystemLanguage::French, "English"}}) {
    // The language is set before the component is added, since the preference is read back without
    // a frame in between.
    Application::set_systemLanguage(c.system);
    GameObject::Create("boot")->AddComponent<InitPlugins>();
    EXPECT_EQ(PlayerPrefs::GetString("Language"), c.stored);
  }
}

TEST_F(Boot, AnOldAndroidSkipsTheCrashReporterAndStillBoots) {
  Application::set_platform(engine::RuntimePlatform::Android);
  // 19 is the highest level that skips the crash reporter; the next test uses 20, the lowest that
  // asks for its check.
  LocalOf<services::LocalNativeDevice>(services::NativeDevice::Current()).set_apiLevel(19);
  LoadBoot();
  StepFrames(3);
  EXPECT_EQ(crash().checks(), 0);
  EXPECT_THAT(Logged(), Contains(HasSubstr("Android API level is 19 or lower")));
  EXPECT_EQ(ActiveScene(), "dungeon 1");
}

TEST_F(Boot, TheCrashReporterStartsOnlyOnceItsCheckAnswers) {
  Application::set_platform(engine::RuntimePlatform::Android);
  LocalOf<services::LocalNativeDevice>(services::NativeDevice::Current()).set_apiLevel(20);
  LoadBoot();
  // The check is asked for during the load, but its answer arrives in the following frame, so the
  // reporter is not yet started here.
  EXPECT_EQ(crash().checks(), 1);
  EXPECT_FALSE(crash().started());
  StepFrames(1);
  EXPECT_TRUE(crash().started());
}

TEST_F(Boot, AFailedCrashCheckLogsItsStatusAFrameLater) {
  crash().set_status(services::DependencyStatus::UnavailableInvalid);
  LoadBoot();
  // No error yet: the failure is reported with the answer, one frame after the question.
  EXPECT_THAT(Errors(), IsEmpty());
  StepFrames(1);
  EXPECT_FALSE(crash().started());
  EXPECT_THAT(Errors(), ElementsAre("Could not resolve all crash reporter dependencies: status 2"));
}

TEST_F(Boot, StartsTheServicesWithTheirSettings) {
  LoadBoot();
  auto& analytics = LocalOf<services::LocalGameAnalytics>(services::GameAnalytics::Current());
  // Analytics is ready straight after the load, before any frame has run; the ads and the tracker
  // are looked at after the first.
  EXPECT_TRUE(analytics.initialized());
  StepFrames(1);
  auto& ads = LocalOf<services::LocalAdService>(services::AdService::Current());
  EXPECT_THAT(ads.asked(), ElementsAre("Init", "ValidateIntegration"));
  EXPECT_TRUE(ads.InitializedWithKey("0a1b2c3d"));
  auto& tracker = LocalOf<services::LocalWebTracker>(services::WebTracker::Current());
  EXPECT_TRUE(tracker.StartedWithId("WA-0000001-01"));
  EXPECT_THAT(tracker.hits(), ElementsAre("StartSession", "LogScreen /Grelkhold"));
  auto& gameServices =
      LocalOf<services::LocalGameServices>(services::GameServicesClient::Current());
  // The sign-in answers on the main loop, in a later frame.
  EXPECT_FALSE(gameServices.IsSignedIn());
  StepFrames(1);
  EXPECT_TRUE(gameServices.IsSignedIn());
  // The ad service's object, with the pause forwarding, survives the load.
  EXPECT_NE(GameObject::Find("AdServiceEvents"), nullptr);
  engine::Runtime::Current().SendApplicationPause(true);
  // Contains rather than ElementsAre, because the list still holds the calls made during the
  // start.
  EXPECT_THAT(ads.asked(), Contains("OnApplicationPause true"));
}

}  // namespace

/*
 * Brings the game up from the boot scene in two stages. Awake sets what later code reads: the
 * frame rate, the analytics, the data tables, the language and the wallet. Start then runs a
 * routine that creates the chest timers and starts the online services without waiting for their
 * answers, and ends by requesting the first real scene through LoadGame. A missing manager is
 * logged and does not stop the boot.
 */
#include "game/core/boot/InitPlugins.h"

#include <functional>
#include <string>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/IconDictionary.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/progress/AchievementsManager.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/ads/AdService.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/analytics/WebTracker.h"
#include "platform/services/gameservices/GameServicesClient.h"
#include "platform/services/native/NativeDevice.h"
#include "platform/widgets/UILabel.h"
#include "utility/DebugU.h"
#include "utility/analytics/Analytics.h"
#include "utility/data/GameDataManager.h"
#include "utility/time/DateTimeServerU.h"
#include "utility/timers/GameTimerManager.h"

ENGINE_REGISTER_COMPONENT(InitPlugins);

void InitPlugins::DeclareFields(engine::FieldTable& fields) {
  fields.Add("intro", &InitPlugins::intro);
  fields.Add("introLabel", &InitPlugins::introLabel);
  fields.Add("introTapLabel", &InitPlugins::introTapLabel);
  fields.Add("introLabelDelay", &InitPlugins::introLabelDelay);
  fields.Add("introDone", &InitPlugins::introDone);
  fields.Add("loading", &InitPlugins::loading);
  fields.Add("popupDismissed", &InitPlugins::popupDismissed);
}

// These handlers are reached by name, so the strings must keep matching what the senders use.
void InitPlugins::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"LoadGame", &InitPlugins::LoadGame},
      {"Close", &InitPlugins::Close},
      {"Sigin", &InitPlugins::Sigin},
      {"SocialInitCallback", &InitPlugins::SocialInitCallback},
  });
}

void InitPlugins::Awake() {
  engine::Application::set_targetFrameRate(60);
  // The platform is tested first, so the device is asked for its API level only on Android. Level
  // 19 goes without the reporter, level 20 starts it.
  if (engine::Application::platform() == engine::RuntimePlatform::Android &&
      GetAndroidSDKLevel() < 20) {
    engine::Debug::Log("Crash reporter not started: the Android API level is 19 or lower");
  } else {
    StartCrashReporter();
  }
  services::GameAnalytics::Current().Initialize(Constants::GAME_ANALYTICS_GAME_KEY(),
                                                Constants::GAME_ANALYTICS_SECRET_KEY());
  Brumel::Analytics::Analytics::Initialize();
  Brumel::Game::GameDataManager::Load();
  std::string language = "English";
  if (engine::Application::systemLanguage() == engine::SystemLanguage::Japanese) {
    language = "Japanese";
  } else if (engine::Application::systemLanguage() == engine::SystemLanguage::Portuguese) {
    language = "Portuguese";
  }
  // Written on every launch, so the system language replaces whatever was stored. Any language
  // other than Japanese and Portuguese becomes English.
  engine::PlayerPrefs::SetString("Language", language);
  engine::PlayerPrefs::Save();
  // Loads the balances ahead of Start, so later calls in this run find them in memory.
  Profile::LoadInventory();
}

void InitPlugins::Start() {
  StartCoroutine(StartRoutine());
}

engine::Routine InitPlugins::StartRoutine() {
  // Nothing below waits for the result, so the timers may be created before the server time is
  // known.
  Brumel::DateTimeServerU::SyncTime({});
  // A span of 0 or less turns off both chest timers, the match chest included, not just the free
  // one.
  if (Constants::FREE_CHEST_SPAN > 0) {
    using Brumel::Game::GameTimerOptions;
    Brumel::Game::GameTimerManager* timers = Brumel::Game::GameTimerManager::instance();
    if (timers == nullptr) {
      // Without the manager there are no chest timers; the boot goes on.
      engine::Debug::LogError(
          "InitPlugins: no GameTimerManager in the boot scene; no chest timers");
    } else {
      // The debug switch shortens the waits for testing: 30 seconds in place of the configured
      // span, and one minute in place of an hour.
      const bool debug = Brumel::DebugU::enabled();
      timers->CreateTimer("freeChest",
                          debug ? base::TimeSpan::FromSeconds(30)
                                : base::TimeSpan::FromSeconds(Constants::FREE_CHEST_SPAN),
                          1, GameTimerOptions::OnlyOnline | GameTimerOptions::AutoSaveData);
      timers->CreateTimer("matchChest",
                          debug ? base::TimeSpan::FromMinutes(1) : base::TimeSpan::FromHours(1), 2,
                          GameTimerOptions::ForceMax | GameTimerOptions::OnlyOnline |
                              GameTimerOptions::AutoSaveData);
      // The screens that show them enable them when they look them up.
      timers->DisableTimer("freeChest");
      timers->DisableTimer("matchChest");
    }
  }
  AdsManager::SetupAdNetwork();
  services::AdService::Current().ValidateIntegration();
  // The boot scene has to carry the manager; without it the achievements stay uninitialised and
  // the remaining steps still run.
  if (AchievementsManager* achievements = AchievementsManager::instance.get()) {
    achievements->Initialize();
  } else {
    engine::Debug::LogError("InitPlugins: no AchievementsManager in the boot scene");
  }
  services::WebTracker& tracker = services::WebTracker::Current();
  // The session is opened before the first screen is logged to it.
  tracker.StartSession(Constants::WEB_ANALYTICS_ANDROID_ID());
  tracker.LogScreen("/Grelkhold");
  services::GameServicesClient::Current().Authenticate();
  LoadGame();
  // The load takes effect after this frame, so the tables fill in the boot scene.
  IconDictionary::Init();
  // The only suspension in the routine. It also makes the function a coroutine; without it the
  // body would have to return a Routine object itself.
  co_await engine::NextFrame{};
}

int32_t InitPlugins::GetAndroidSDKLevel() {
  return services::NativeDevice::Current().ApiLevel();
}

void InitPlugins::StartCrashReporter() {
  // One handler serves every check.
  static const std::function<void(services::DependencyStatus)> onDone = &OnCrashDependencies;
  services::CrashReporter::Current().CheckAndFixDependenciesAsync(onDone);
}

void InitPlugins::OnCrashDependencies(services::DependencyStatus status) {
  // Only this status leads to the reporter's instance. Any other is logged with its number, and
  // the game goes on without the reporter.
  if (status == services::DependencyStatus::Available) {
    services::CrashReporter::Current().DefaultInstance();
    return;
  }
  engine::Debug::LogError("Could not resolve all crash reporter dependencies: status " +
                          std::to_string(static_cast<int32_t>(status)));
}

void InitPlugins::LoadGame() {
  // Both panels are optional, and a scene that leaves one unset still loads the game.
  if (loading) loading->SetActive(true);
  if (intro) intro->SetActive(false);
  // Cleared on every pass through here, so a lock left from an earlier run does not carry over.
  engine::PlayerPrefs::SetInt(Constants::TOURNAMENT_DRAW_LOCKED_KEY, 0);
  // A missing key reads as 0 and counts as a first game, which sends a new player straight to
  // "dungeon 1" and everyone else to the menu.
  const bool firstGame = engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0) == 0;
  engine::SceneManager::LoadScene(firstGame ? "dungeon 1" : "menu_new");
}

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/services/crash/CrashReporter.h"

class UILabel;

// The boot scene's behaviour, once per launch. On creation it sets the frame
// rate, starts the crash reporter and the analytics, loads the data tables and
// the wallet and stores the interface language; when it starts it syncs the
// server clock, creates the chest timers, starts the ads, the achievements, the
// web tracker and the sign-in, and loads the first real scene.
class InitPlugins : public engine::Behaviour {
  ENGINE_COMPONENT(InitPlugins, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> intro;
  engine::Ref<UILabel> introLabel;
  engine::Ref<engine::GameObject> introTapLabel;
  std::vector<float> introLabelDelay = std::vector<float>(3);
  bool introDone = false;
  engine::Ref<engine::GameObject> loading;
  bool popupDismissed = false;

  // The operating system's API level, from the device.
  static int32_t GetAndroidSDKLevel();
  // Asks the reporter to check its dependencies; it starts once they are there.
  static void StartCrashReporter();
  // Shows the loading panel and loads "menu_new", or "dungeon 1" on a first game.
  void LoadGame();
  void Close() { popupDismissed = true; }
  void Sigin() {}
  void SocialInitCallback() {}

  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartRoutine();
  static void OnCrashDependencies(services::DependencyStatus status);
};

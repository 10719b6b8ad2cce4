#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/hub/Globals.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/RuntimeFixture.h"

class EnemySpawnPoint;

namespace hub_test {

// Notes, in one list for the whole test, the messages that reach the objects
// it is put on, as "object: message argument".
class Journal : public engine::Behaviour {
  ENGINE_COMPONENT(Journal, engine::Behaviour)

 public:
  static inline std::vector<std::string> entries;
  // The slot array the hero was last handed.
  static inline const Globals::Slots* heroSlots = nullptr;

  static void DeclareMessages(engine::MessageTable& table);

  void Note(const std::string& text);
  void LoadWorldsXML() { Note("LoadWorldsXML"); }
  void Initialize() { Note("Initialize"); }
  void SetEnemiesPrefabs2() { Note("SetEnemiesPrefabs2"); }
  void PrepareSurvival() { Note("PrepareSurvival"); }
  void DeactivateEnemy(engine::GameObject* enemy);
  void Init() { Note("Init"); }
  void ShowItemStore(bool paused) { Note(std::string("ShowItemStore ") + (paused ? "1" : "0")); }
  void ShowItemStoreAndSnapToGold() { Note("ShowItemStoreAndSnapToGold"); }
  void ShowSlots(bool show) { Note(std::string("ShowSlots ") + (show ? "1" : "0")); }
  void ShowTutorial(int32_t step) { Note("ShowTutorial " + std::to_string(step)); }
  void IsEndLevel() { Note("IsEndLevel"); }
  void EnemiesReceiver(Globals::Slots& slots);
  void BossReceiver(engine::GameObject* boss);
  void SetSpawnPoint(EnemySpawnPoint* point);
  void EnemyReuse(EnemySpawnPoint* point);
  void PlayerWayPoint(engine::Transform* point);
  void SetPortalClosed() { Note("SetPortalClosed"); }
  void ResumeGame() { Note("ResumeGame"); }
};

// A fresh runtime with the installed game scene loaded and not yet started:
// its creation hooks have run, its start hooks run at the first frame.
class HubFixture : public testing_support::RuntimeFixture {
 protected:
  HubFixture();
  ~HubFixture() override;

  // Loads "dungeon 1" now; set preferences and modes before.
  void LoadGameScene();
  // Notes the messages to the object of that name (found among inactive
  // objects too).
  Journal& Watch(const std::string& name);
  Globals& hub() { return *Globals::m_instance.get(); }
  // The scene object at that path, active or not.
  static engine::GameObject& Object(const std::string& path);
  // The entries noted since the last call.
  std::vector<std::string> TakeEntries();

  game_test::RecordingEvents events_;
};

}  // namespace hub_test

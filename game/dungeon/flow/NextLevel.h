#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animation;
class Collider;
class FieldTable;
}  // namespace engine

// The exit portal "_portal" in the boss room. It times the level from its own
// start, learns the completion time and kill target from the dungeon manager,
// opens and closes its door on request, and, when the hero walks in or the
// boss teleport says so, rates the run with one to three stars, has them saved
// and ends the level through the hub.
//
// The portal does not look at its door: the door's own collider keeps the
// hero out while it is closed.
class NextLevel : public engine::Behaviour {
  ENGINE_COMPONENT(NextLevel, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  // The hero, found when a portal starts.
  static inline engine::Ref<engine::GameObject> thePlayer;

  // Set once the level has ended.
  bool loading = false;
  // The portal's trigger; the collider of its own object when none is set.
  engine::Ref<engine::Collider> myCollider;
  // The door's clip player, with the clips "Open" and "Close".
  engine::Ref<engine::Animation> door;
  // Scaled seconds since the portal started.
  float currentLevelTime = 0.0f;
  // `currentLevelTime` when the level ended; the end screen shows it.
  float finalCompletionTime = 0.0f;
  // Seconds within which every enemy killed gives three stars.
  float levelCompletionTime = 0.0f;
  int32_t enemiesToKill = 0;
  int32_t enemiesKilled = 0;

  void Start() override;
  virtual void LevelCompletionTimeReceiver(int32_t time);
  virtual void LevelEnemiesToKillReceiver(int32_t enemiesPct);
  void Update() override;
  virtual void SetPortalClosed();
  virtual void SetPortalOpen();
  void OnTriggerEnter(engine::Collider* other) override;
  virtual void EndLevel();

  // The rating of a finished run. The kill target is a number of enemies; the
  // total is the level's enemy total as it stands at the end.
  static int32_t Stars(int32_t killed, int32_t toKill, int32_t total, float time,
                       float completionTime);

 private:
  engine::Ref<engine::GameObject> dungeon_;
};

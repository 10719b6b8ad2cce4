#include "game/dungeon/flow/NextLevel.h"

#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/MissingObjects.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(NextLevel);

namespace {

const engine::StaticsRegistration kReset{"NextLevel", [] { NextLevel::thePlayer = nullptr; }};

// Percent of a count in 32-bit arithmetic, as the level data's own numbers
// are: the product wraps rather than overflow, and the quotient truncates.
int32_t PercentOf(int32_t percent, int32_t count) {
  const auto product =
      static_cast<int32_t>(static_cast<uint32_t>(percent) * static_cast<uint32_t>(count));
  return product / 100;
}

}  // namespace

void NextLevel::DeclareFields(engine::FieldTable& fields) {
  fields.Add("loading", &NextLevel::loading);
  fields.Add("myCollider", &NextLevel::myCollider);
  fields.Add("door", &NextLevel::door);
  fields.Add("currentLevelTime", &NextLevel::currentLevelTime);
  fields.Add("finalCompletionTime", &NextLevel::finalCompletionTime);
  fields.Add("levelCompletionTime", &NextLevel::levelCompletionTime);
  fields.Add("enemiesToKill", &NextLevel::enemiesToKill);
  fields.Add("enemiesKilled", &NextLevel::enemiesKilled);
}

void NextLevel::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"LevelCompletionTimeReceiver", &NextLevel::LevelCompletionTimeReceiver},
      {"LevelEnemiesToKillReceiver", &NextLevel::LevelEnemiesToKillReceiver},
      {"SetPortalClosed", &NextLevel::SetPortalClosed},
      {"SetPortalOpen", &NextLevel::SetPortalOpen},
      {"EndLevel", &NextLevel::EndLevel},
  });
}

void NextLevel::Start() {
  thePlayer = engine::GameObject::FindWithTag("Player");
  loading = false;
  if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider>();
  dungeon_ = engine::GameObject::Find("Dungeon");
  LogMissingObjects("NextLevel", {{"the hero", bool(thePlayer)}, {"Dungeon", bool(dungeon_)}},
                    this);
  // The manager answers inside each send, so both values are in before the
  // clock starts; without it the portal still ends the level, by time alone.
  if (dungeon_) {
    dungeon_->SendMessage("GetLevelCompletionTime");
    dungeon_->SendMessage("GetLevelEnemiesToKill");
  }
  currentLevelTime = 0.0f;
}

void NextLevel::LevelCompletionTimeReceiver(int32_t time) {
  levelCompletionTime = static_cast<float>(time);
}

void NextLevel::LevelEnemiesToKillReceiver(int32_t enemiesPct) {
  // The enemies announced by now; later announcements raise only the total.
  enemiesToKill = PercentOf(enemiesPct, Globals::levelTotalEnemies);
}

void NextLevel::Update() {
  currentLevelTime += engine::Time::deltaTime();
}

void NextLevel::SetPortalClosed() {
  engine::Require(door.get(), "NextLevel.door")->Play("Close");
}

void NextLevel::SetPortalOpen() {
  engine::Require(door.get(), "NextLevel.door")->Play("Open");
}

void NextLevel::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !thePlayer || other->gameObject() != thePlayer.get()) return;
  if (!loading) EndLevel();
}

void NextLevel::EndLevel() {
  if (loading) return;
  loading = true;
  finalCompletionTime = currentLevelTime;
  enemiesKilled = Globals::levelKills;
  const int32_t stars = Stars(enemiesKilled, enemiesToKill, Globals::levelTotalEnemies,
                              finalCompletionTime, levelCompletionTime);
  if (dungeon_) dungeon_->BroadcastMessage("SaveLevelStars", stars);
  Globals::SavePlayerPrefs();
  Globals::LevelCleared(stars);
}

int32_t NextLevel::Stars(int32_t killed, int32_t toKill, int32_t total, float time,
                         float completionTime) {
  if (killed < toKill) return 1;
  if (killed < total) return 2;
  return time <= completionTime ? 3 : 2;
}

/*
 * Finds the player once at start and then reacts only to that object entering the trigger. Each
 * such entry copies the level's counters from Globals; while the door is shut it also plays the
 * door's clip and then sends a message to its own object.
 */
#include "game/dungeon/flow/StairsExit.h"

#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/MissingObjects.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(StairsExit);

void StairsExit::DeclareFields(engine::FieldTable& fields) {
  fields.Add("playerTarget", &StairsExit::playerTarget);
  fields.Add("myCollider", &StairsExit::myCollider);
  fields.Add("door", &StairsExit::door);
  fields.Add("enemiesTotal", &StairsExit::enemiesTotal);
  fields.Add("enemiesKilled", &StairsExit::enemiesKilled);
  fields.Add("doorOpen", &StairsExit::doorOpen);
}

void StairsExit::Start() {
  playerTarget = engine::GameObject::FindWithTag("Player");
  // A collider already set through the field table is kept.
  if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider>();
  LogMissingObjects("StairsExit", {{"the hero", bool(playerTarget)}, {"door", bool(door)}}, this);
}

void StairsExit::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !playerTarget || other->gameObject() != playerTarget.get()) return;
  // Copied before the doorOpen test, so the counters are refreshed even when the door is already
  // open.
  enemiesTotal = Globals::levelTotalEnemies;
  enemiesKilled = Globals::levelKills;
  if (doorOpen) return;
  engine::Require(door.get(), "StairsExit.door")->Play("Open");
  // Not reached when the door is missing, so a later entry tries again.
  doorOpen = true;
  // The option allows for an object that has no handler for this message.
  gameObject()->SendMessage("SendEventStairs", true,
                            engine::SendMessageOptions::DontRequireReceiver);
}

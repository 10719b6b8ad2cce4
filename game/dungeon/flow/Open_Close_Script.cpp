/*
 * Plays the opening clip on the player's entry and remembers it in isOpen, a declared field, so a
 * stored true keeps the clip from playing at all.
 */
#include "game/dungeon/flow/Open_Close_Script.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Open_Close_Script);

void Open_Close_Script::DeclareFields(engine::FieldTable& fields) {
  fields.Add("isOpen", &Open_Close_Script::isOpen);
}

void Open_Close_Script::OnTriggerEnter(engine::Collider* other) {
  if (isOpen || !other->CompareTag("Player")) return;
  engine::Require(GetComponent<engine::Animation>(), "animation")->Play("Open");
  // Set after Play, so a missing Animation leaves the next entry free to try again.
  isOpen = true;
}

/*
 * Passes the player's entry into the trigger on to the scene's SurvivalManager, which is looked up
 * anew each time.
 */
#include "game/dungeon/flow/NextFloor.h"

#include "game/dungeon/modes/SurvivalManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(NextFloor);

void NextFloor::OnTriggerEnter(engine::Collider* other) {
  // Other colliders leave here, before the scene search is made.
  if (other == nullptr || !other->CompareTag("Player")) return;
  engine::Require(engine::FindObjectOfType<SurvivalManager>(), "the scene's SurvivalManager")
      ->NextFloor();
}

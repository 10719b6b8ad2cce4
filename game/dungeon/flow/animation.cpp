/*
 * Plays the opening clip, waits 1.75 seconds and plays the closing one.
 */
#include "game/dungeon/flow/animation.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/media/Animation.h"

ENGINE_REGISTER_COMPONENT(animation);

engine::Routine animation::OpenAndClose() {
  engine::Require(GetComponent<engine::Animation>(), "animation")->Play("open");
  co_await engine::WaitForSeconds{1.75f};
  // Looked up again because the component may have gone during the wait.
  engine::Require(GetComponent<engine::Animation>(), "animation")->Play("close");
}

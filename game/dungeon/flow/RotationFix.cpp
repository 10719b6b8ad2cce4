/*
 * Runs a coroutine that resumes on the next frame and ends.
 */
#include "game/dungeon/flow/RotationFix.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(RotationFix);

engine::Routine RotationFix::WaitAFrame() {
  co_await engine::NextFrame{};
}

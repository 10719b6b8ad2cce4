/*
 * Looks up the main camera afresh in every update, so the object turns to whichever camera is main
 * at that moment.
 */
#include "game/dungeon/flow/FuelCellGlowLookAt.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Camera.h"

ENGINE_REGISTER_COMPONENT(FuelCellGlowLookAt);

void FuelCellGlowLookAt::Update() {
  const engine::Camera* camera = engine::Require(engine::Camera::main(), "Camera.main");
  transform()->LookAt(*camera->transform());
}

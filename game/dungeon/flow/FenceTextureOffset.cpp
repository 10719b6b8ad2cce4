/*
 * Sets the texture offset on both axes from the total game time, so the scroll is diagonal and its
 * speed doesn't depend on how often it runs.
 */
#include "game/dungeon/flow/FenceTextureOffset.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Renderer.h"

ENGINE_REGISTER_COMPONENT(FenceTextureOffset);

void FenceTextureOffset::DeclareFields(engine::FieldTable& fields) {
  fields.Add("scrollSpeed", &FenceTextureOffset::scrollSpeed);
}

void FenceTextureOffset::FixedUpdate() {
  engine::Renderer* renderer = engine::Require(GetComponent<engine::Renderer>(), "renderer");
  // At a speed of 0.25 the offset reaches 1 after 4 seconds.
  const float offset = engine::Time::time() * scrollSpeed;
  engine::Require(renderer->material().get(), "renderer.material")
      ->set_mainTextureOffset(engine::Vector2(offset, offset));
}

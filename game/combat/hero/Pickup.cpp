#include "game/combat/hero/Pickup.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/media/Renderer.h"

ENGINE_REGISTER_COMPONENT(Pickup);

bool Pickup::IsVisible() const {
  const engine::Renderer* renderer = GetComponentInChildren<engine::Renderer>();
  return renderer != nullptr && renderer->isVisible();
}

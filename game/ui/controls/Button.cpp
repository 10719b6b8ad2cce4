/*
 * Recolours or replaces the picture that Awake stored in gui; both methods do nothing when the
 * object has no image.
 */
#include "game/ui/controls/Button.h"

#include "platform/engine/content/ComponentRegistry.h"

void Button::SetColor(float r, float g, float b) {
  engine::Image* image = gui.get();
  if (image == nullptr) return;
  image->set_color(engine::Color(r, g, b, image->color().a));
}

void Button::SetTexture(const engine::Texture& t) {
  if (engine::Image* image = gui.get()) image->set_sprite(t.name);
}

ENGINE_REGISTER_COMPONENT(Button);

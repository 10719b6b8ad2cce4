/*
 * Binds the picture's colour, fill and sprite name for content files; a loaded fill bypasses the
 * setter, hence the clamp in its getter.
 */
#include "platform/engine/media/Image.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace engine {

void Image::DeclareFields(FieldTable& fields) {
  fields.Add("color", &Image::color_);
  fields.Add("fillAmount", &Image::fillAmount_);
  fields.Add("sprite", &Image::sprite_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Image);

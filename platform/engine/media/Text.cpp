/*
 * Binds a text's string and colour to content-file names and registers the component under its
 * type.
 */
#include "platform/engine/media/Text.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace engine {

void Text::DeclareFields(FieldTable& fields) {
  fields.Add("text", &Text::text_);
  fields.Add("color", &Text::color_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text);

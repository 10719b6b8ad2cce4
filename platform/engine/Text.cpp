/*
 * Lists the text component's two stored fields by name and registers the class for content files.
 */
#include "platform/engine/Text.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"

namespace engine {

void Text::DeclareFields(FieldTable& fields) {
  fields.Add("text", &Text::text_);
  fields.Add("color", &Text::color_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text);

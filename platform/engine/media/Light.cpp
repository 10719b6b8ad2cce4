/*
 * Binds a light's intensity and colour to content-file names and registers the component; neither
 * value is range-checked here.
 */
#include "platform/engine/media/Light.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace engine {

void Light::DeclareFields(FieldTable& fields) {
  fields.Add("intensity", &Light::intensity_);
  fields.Add("color", &Light::color_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Light);

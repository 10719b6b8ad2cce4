/*
 * Lists the light's two stored fields under the names content files use, and registers the class.
 */
#include "platform/engine/Light.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"

namespace engine {

void Light::DeclareFields(FieldTable& fields) {
  fields.Add("intensity", &Light::intensity_);
  fields.Add("color", &Light::color_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Light);

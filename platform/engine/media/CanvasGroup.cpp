/*
 * Binds content-file field names to the group's members by pointer, so a loaded alpha skips the
 * setter's clamp and is clamped on reading instead.
 */
#include "platform/engine/media/CanvasGroup.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace engine {

void CanvasGroup::DeclareFields(FieldTable& fields) {
  fields.Add("alpha", &CanvasGroup::alpha_);
  fields.Add("interactable", &CanvasGroup::interactable_);
  fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup);

/*
 * Takes the Animation from its own object at start and plays its clip when the SetPortalOpen
 * message arrives by name.
 */
#include "game/dungeon/flow/OpenPortal.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/media/Animation.h"

ENGINE_REGISTER_COMPONENT(OpenPortal);

void OpenPortal::DeclareFields(engine::FieldTable& fields) {
  fields.Add("animation", &OpenPortal::animation);
}

void OpenPortal::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"SetPortalOpen", &OpenPortal::SetPortalOpen}});
}

void OpenPortal::Start() {
  animation = gameObject()->GetComponent<engine::Animation>();
}

void OpenPortal::SetPortalOpen() {
  // Relies on Start having filled the handle; while it is empty, Require ends the call with a
  // logged error.
  engine::Require(animation.get(), "OpenPortal.animation")->Play("Open");
}

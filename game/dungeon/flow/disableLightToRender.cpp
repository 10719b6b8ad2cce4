/*
 * Looks the light up by tag at start, then switches it around each render of this camera. Start
 * must run before the first render, since both hooks need the handle.
 */
#include "game/dungeon/flow/disableLightToRender.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/media/Light.h"

ENGINE_REGISTER_COMPONENT(disableLightToRender);

void disableLightToRender::DeclareFields(engine::FieldTable& fields) {
  fields.Add("thisLight", &disableLightToRender::thisLight);
}

void disableLightToRender::Start() {
  engine::GameObject* tagged =
      engine::Require(engine::GameObject::FindWithTag("Light"), "the object tagged \"Light\"");
  // Replaces any light read through the field table.
  thisLight = tagged->GetComponent<engine::Light>();
}

void disableLightToRender::OnPreRender() {
  engine::Require(thisLight.get(), "thisLight")->set_enabled(false);
}

void disableLightToRender::OnPostRender() {
  // Switches the light on outright; its state before the render is not remembered.
  engine::Require(thisLight.get(), "thisLight")->set_enabled(true);
}

/*
 * Forces the object in go to refresh by toggling it in LateUpdate, with updated holding back
 * further runs until OnEnable clears it.
 */
#include "game/ui/controls/TextCorrectorapFont.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

void TextCorrectorapFont::LateUpdate() {
  if (updated) return;
  // Set even when go is empty, so a target assigned later waits for the next enable.
  updated = true;
  if (engine::GameObject* label = go.get()) {
    label->SetActive(false);
    label->SetActive(true);
  }
}

void TextCorrectorapFont::DeclareFields(engine::FieldTable& fields) {
  fields.Add("go", &TextCorrectorapFont::go);
}

ENGINE_REGISTER_COMPONENT(TextCorrectorapFont);

/*
 * Shows a text by switching its label between two colours and hides it either by a tween or at
 * once. ShowText and StopText share wasInterrupted, which tells the waiting routine whether its
 * ending is still wanted.
 */
#include "game/combat/hero/TextOverlay.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITweener.h"

ENGINE_REGISTER_COMPONENT(TextOverlay);

void TextOverlay::DeclareFields(engine::FieldTable& fields) {
  fields.Add("mainText", &TextOverlay::mainText);
  fields.Add("colorEnabled", &TextOverlay::colorEnabled);
  fields.Add("colorDisabled", &TextOverlay::colorDisabled);
}

void TextOverlay::Awake() {
  if (engine::GameObject* text = mainText.get()) {
    mainLabel = text->GetComponent<UILabel>();
    mainTweener = text->GetComponent<UITweener>();
  }
  if (UILabel* label = mainLabel.get()) label->set_color(colorDisabled);
}

engine::Routine TextOverlay::ShowText(std::string text, float duration) {
  text_ = text;
  shown_ = true;
  if (UILabel* label = mainLabel.get()) {
    label->set_text(text);
    label->set_color(colorEnabled);
  }
  // Undoes the movement of an earlier showing, so the text starts from its first place again.
  if (UITweener* tween = mainTweener.get()) tween->ResetToBeginning();
  wasInterrupted = false;
  co_await engine::WaitForSeconds{duration};
  // StopText may have run during the wait; it has hidden the label already, so the tween must not
  // play.
  if (!wasInterrupted) {
    shown_ = false;
    if (UITweener* tween = mainTweener.get()) tween->PlayForward();
  }
}

void TextOverlay::StopText() {
  if (UILabel* label = mainLabel.get()) label->set_color(colorDisabled);
  wasInterrupted = true;
  shown_ = false;
}

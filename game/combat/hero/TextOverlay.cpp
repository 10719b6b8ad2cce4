#include "game/combat/hero/TextOverlay.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TextOverlay);

engine::Routine TextOverlay::ShowText(std::string text, float duration) {
  text_ = std::move(text);
  shown_ = true;
  interrupted_ = false;
  co_await engine::WaitForSeconds{duration};
  if (!interrupted_) shown_ = false;
}

void TextOverlay::StopText() {
  shown_ = false;
  interrupted_ = true;
}

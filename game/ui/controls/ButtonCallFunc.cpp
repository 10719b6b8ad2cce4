/*
 * Shades a skill button's picture grey to show whether it can be used. Start fetches the image
 * that the other methods write to, and the Unlock and Enable messages then drive the shade.
 */
#include "game/ui/controls/ButtonCallFunc.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace {

// Byte levels as fractions: 127 / 255 is about 0.5, so even the lit picture is tinted mid-grey,
// not white.
constexpr float kLit = 127.0f / 255.0f;
constexpr float kDimmed = 30.0f / 255.0f;

}  // namespace

void ButtonCallFunc::Start() {
  image = GetComponent<engine::Image>();
  isClicked = false;
  if (isClickReceiverPlayer) clickReceiver = engine::GameObject::FindWithTag("Player");
}

void ButtonCallFunc::SetShade(float shade) {
  engine::Image* picture = image.get();
  if (picture == nullptr) return;
  picture->set_color(engine::Color(shade, shade, shade, picture->color().a));
}

void ButtonCallFunc::Unlock() {
  // Only the lock and the shade change; isEnabled keeps its value until Enable is called.
  isUnlocked = true;
  SetShade(kLit);
}

void ButtonCallFunc::Enable(bool state) {
  // An Enable sent before Unlock is dropped, not remembered, so it has to be sent again
  // afterwards.
  if (!isUnlocked) return;
  isClicked = false;
  isEnabled = state;
  SetShade(state ? kLit : kDimmed);
}

void ButtonCallFunc::SetTexture(const engine::Texture& t) {
  if (engine::Image* picture = image.get()) picture->set_sprite(t.name);
}

void ButtonCallFunc::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"Unlock", &ButtonCallFunc::Unlock}, {"Enable", &ButtonCallFunc::Enable}});
}

void ButtonCallFunc::DeclareFields(engine::FieldTable& fields) {
  fields.Add("isUnlocked", &ButtonCallFunc::isUnlocked);
  fields.Add("isEnabled", &ButtonCallFunc::isEnabled);
  fields.Add("isClickReceiverPlayer", &ButtonCallFunc::isClickReceiverPlayer);
  fields.Add("clickReceiver", &ButtonCallFunc::clickReceiver);
}

ENGINE_REGISTER_COMPONENT(ButtonCallFunc);

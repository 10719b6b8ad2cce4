#include "game/core/hub/Globals.h"

#include "game/combat/overlay/TextOverlay.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(Globals);

namespace {

const engine::StaticsRegistration kReset{"Globals", [] {
                                           Globals::gameMode = GAME_MODE::DUNGEON;
                                           Globals::paused = false;
                                           Globals::lost = false;
                                           Globals::levelGold = 0;
                                         }};

}  // namespace

void Globals::PlayerDied() {
  paused = true;
  engine::Time::set_timeScale(0.0f);
}

void Globals::ShowOverlayText(const std::string& text, float duration) {
  if (TextOverlay* overlay = engine::FindObjectOfType<TextOverlay>()) {
    overlay->StartCoroutine(overlay->ShowText(text, duration));
  }
}

void Globals::ShowOverlayText(const std::string& text) {
  ShowOverlayText(text, Constants::TEXT_OVERLAY_DEFAULT_DURATION);
}

void Globals::RemoveOverlayText() {
  if (TextOverlay* overlay = engine::FindObjectOfType<TextOverlay>()) overlay->StopText();
}

void Globals::AddGold(int32_t amount, bool source) {
  Profile::AddGold(amount, source);
  levelGold += amount;
}

void Globals::AddGem(int32_t amount, bool source) {
  Profile::AddGem(amount, source);
}

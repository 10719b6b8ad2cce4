/*
 * Asks for a rewarded video and hands out the reward in the callback, so nothing is paid at the
 * click itself. Click and the two chest handlers differ just in the placement they request and end
 * in OnChestVideo, while FreeDraw ends in OnDrawVideo. The ad service is also told when the
 * application pauses or returns.
 */
#include "game/ui/screens/FreeGoldButton.h"

#include "game/dungeon/modes/EquipDraw.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/screens/FreeChestUI.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/services/ads/AdService.h"

ENGINE_REGISTER_COMPONENT(FreeGoldButton);

void FreeGoldButton::DeclareFields(engine::FieldTable& fields) {
  fields.Add("inGame", &FreeGoldButton::inGame);
  fields.Add("hideButtonOnWatch", &FreeGoldButton::hideButtonOnWatch);
}

void FreeGoldButton::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Click", &FreeGoldButton::Click},
      {"FreeGoldVungleInGame", &FreeGoldButton::FreeGoldVungleInGame},
      {"FreeGoldVungle", &FreeGoldButton::FreeGoldVungle},
      {"FreeDraw", &FreeGoldButton::FreeDraw},
      {"ShowVideo", &FreeGoldButton::ShowVideo},
      {"FreeGold", &FreeGoldButton::FreeGold},
  });
}

void FreeGoldButton::Click() {
  if (inGame) {
    FreeGoldVungleInGame();
  } else {
    FreeGoldVungle();
  }
}

void FreeGoldButton::AskForChest(const char* placement) {
  // The video may end after the button is gone, so the callback checks the reference before it
  // touches the button.
  engine::Ref<FreeGoldButton> self = this;
  AdsManager::DisplayRewardVideo(
      [self] {
        if (self) self->OnChestVideo();
      },
      placement);
}

void FreeGoldButton::FreeGoldVungleInGame() {
  AskForChest("free_chest_in_game");
}

void FreeGoldButton::FreeGoldVungle() {
  AskForChest("free_chest");
}

void FreeGoldButton::FreeDraw() {
  engine::Ref<FreeGoldButton> self = this;
  AdsManager::DisplayRewardVideo(
      [self] {
        if (self) self->OnDrawVideo();
      },
      "arcade_draw");
}

// Passes no callback, so a video started this way brings no reward from this class.
engine::Routine FreeGoldButton::ShowVideo() {
  AdsManager::DisplayRewardVideo(nullptr, "");
  co_await engine::NextFrame{};
}

void FreeGoldButton::OnApplicationPause(bool paused) {
  services::AdService::Current().OnApplicationPause(paused);
}

void FreeGoldButton::OnChestVideo() {
  if (hideButtonOnWatch) gameObject()->SetActive(false);
  if (FreeChestUI::hasInstance() && FreeChestUI::instance()->inScreen()) {
    FreeChestUI* chest = FreeChestUI::instance();
    chest->videoWatched = true;
    chest->OpenChest();
    return;
  }
  // The gold is the last resort: it is paid if OnWachedChest returns false.
  if (!AdsManager::OnWachedChest()) AdsManager::OnWatchedGold();
}

void FreeGoldButton::OnDrawVideo() {
  if (hideButtonOnWatch) gameObject()->SetActive(false);
  // The draw is looked for on the direct parent alone, so the button's place in the hierarchy
  // matters.
  engine::Transform* parent = transform()->parent();
  EquipDraw* draw = parent != nullptr ? parent->gameObject()->GetComponent<EquipDraw>() : nullptr;
  if (draw == nullptr) {
    engine::Debug::LogError("FreeGoldButton: no EquipDraw on the parent object", this);
    return;
  }
  // Cleared before the call so that DrawButton meets a draw not yet taken.
  draw->hasDrawn = false;
  draw->DrawButton();
}

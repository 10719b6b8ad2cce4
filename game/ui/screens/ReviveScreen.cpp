/*
 * Offers the ways out of the hero's death and passes the choice on. Start looks up the hero and
 * the hub camera; both the paid and the video revival go through the hero's Revive and then
 * Resume, which closes the screen and sends the hub ResumeGame. Giving up calls LostGame instead,
 * and the gem purchase does not close the screen itself.
 */
#include "game/ui/screens/ReviveScreen.h"

#include <string>

#include "game/combat/hero/PlayerController.h"
#include "game/core/GAME_MODE.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/shop/IAP.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/widgets/UILabel.h"

ENGINE_REGISTER_COMPONENT(ReviveScreen);

namespace {

const std::string kVideoButton = "ReviveButtonVideo";
const std::string kFirstGemProduct = "kx_gems_pack_01";

}  // namespace

void ReviveScreen::DeclareFields(engine::FieldTable& fields) {
  fields.Add("costLabel", &ReviveScreen::costLabel);
  fields.Add("REVIVES_MAX_PER_MATCH", &ReviveScreen::REVIVES_MAX_PER_MATCH);
}

void ReviveScreen::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ReviveButton", &ReviveScreen::ReviveButton},
      {"ReviveButtonVideo", &ReviveScreen::ReviveButtonVideo},
      {"RevivedByVideo", &ReviveScreen::RevivedByVideo},
      {"DieButton", &ReviveScreen::DieButton},
      {"BuyButton", &ReviveScreen::BuyButton},
  });
}

void ReviveScreen::Start() {
  playerTarget = engine::GameObject::FindWithTag(Globals::TAG_PLAYER);
  if (playerTarget) {
    playerCtrl = playerTarget->GetComponent<PlayerController>();
  } else {
    engine::Debug::LogError("ReviveScreen: the hero tagged \"Player\" is missing", this);
  }
  globalsTarget = engine::GameObject::Find("_Main Camera");
  if (!globalsTarget) engine::Debug::LogError("ReviveScreen: \"_Main Camera\" is missing", this);
  if (costLabel && playerCtrl) costLabel->set_text(std::to_string(playerCtrl->respawnCost.cost));
  if (!reviveButtonVideo) reviveButtonVideo = engine::GameObject::Find(kVideoButton);
}

// With the limit at 2 the button stays for counts 0 and 1 and is hidden once the count reaches 2.
void ReviveScreen::OnEnable() {
  if (revivesUsed < REVIVES_MAX_PER_MATCH) return;
  // The first enabling comes before the start hook; a limit of 0 needs the
  // button already then.
  if (!reviveButtonVideo) reviveButtonVideo = engine::GameObject::Find(kVideoButton);
  if (reviveButtonVideo) reviveButtonVideo->SetActive(false);
}

void ReviveScreen::Resume() {
  gameObject()->SetActive(false);
  if (!globalsTarget) {
    engine::Debug::LogError("ReviveScreen: \"_Main Camera\" is missing", this);
    return;
  }
  globalsTarget->SendMessage("ResumeGame");
}

void ReviveScreen::ReviveButton() {
  if (!playerCtrl) {
    engine::Debug::LogError("ReviveScreen: the hero tagged \"Player\" is missing", this);
    return;
  }
  // Resume runs only if Revive reports success; otherwise the screen stays open for another
  // choice.
  if (playerCtrl->Revive(&playerCtrl->respawnCost)) Resume();
}

void ReviveScreen::ReviveButtonVideo() {
  // OnEnable compares this count with the limit the next time the screen opens.
  ++revivesUsed;
  engine::Ref<ReviveScreen> self = this;
  AdsManager::DisplayRewardVideo(
      [self] {
        if (self) self->RevivedByVideo();
      },
      Globals::gameMode == GAME_MODE::DUNGEON ? "revive" : "revive_survival");
}

// Null stands for a revival without a price. Resume runs even if the hero is missing, so the
// screen does not stay up.
void ReviveScreen::RevivedByVideo() {
  if (playerCtrl) {
    playerCtrl->Revive(nullptr);
  } else {
    engine::Debug::LogError("ReviveScreen: the hero tagged \"Player\" is missing", this);
  }
  Resume();
}

void ReviveScreen::DieButton() {
  Globals::LostGame();
  gameObject()->SetActive(false);
}

void ReviveScreen::BuyButton() {
  // The fixed product serves while no shop instance exists. Otherwise the first regular gem pack
  // is taken, so that list must not be empty.
  const std::string product =
      IAP::instance ? IAP::instance->m_productsGemRegular[0] : kFirstGemProduct;
  Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gem, 0, product);
}

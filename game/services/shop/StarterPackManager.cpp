/*
 * Hides the starter pack's button when the pack is owned, and opens the purchase popup when the
 * button is pressed. Start settles the button from the saved flag, while a subscription to the
 * shop's purchase event, taken on enable and given up on disable, hides it when the pack is bought
 * during play.
 */
#include "game/services/shop/StarterPackManager.h"

#include "game/core/Constants.h"
#include "game/services/shop/IAP.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(StarterPackManager);

void StarterPackManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("starterPackButton", &StarterPackManager::starterPackButton);
}

void StarterPackManager::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"StarterPack", &StarterPackManager::StarterPack}});
}

void StarterPackManager::Start() {
  // The button also goes when IAP_VERSION is not REGULAR, whatever the saved flag says.
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::REGULAR ||
      engine::PlayerPrefs::GetInt(Constants::IAP_STARTERPACK_SAVE, 0) == 1) {
    if (engine::GameObject* button = starterPackButton.get()) button->SetActive(false);
  }
}

void StarterPackManager::OnEnable() {
  IAP* shop = IAP::instance.get();
  // The flag keeps a repeated enable from adding a second listener; without a shop it stays false,
  // so a later enable can still subscribe.
  if (shop == nullptr || listening_) return;
  listener_ = shop->onPurchased.Add([this](const std::string& id) { OnPurchased(id); });
  listening_ = true;
}

void StarterPackManager::OnDisable() {
  IAP* shop = IAP::instance.get();
  if (shop == nullptr || !listening_) return;
  shop->onPurchased.Remove(listener_);
  listening_ = false;
}

void StarterPackManager::OnPurchased(const std::string& id) {
  engine::GameObject* button = starterPackButton.get();
  const IAP* shop = IAP::instance.get();
  if (button != nullptr && button->activeSelf() && shop != nullptr &&
      id == shop->starterPackProduct) {
    button->SetActive(false);
  }
}

void StarterPackManager::StarterPack() {
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::REGULAR) return;
  if (PopUpManager* popup = PopUpManager::GetInstance()) popup->ShowBuyStarterPack();
}

#pragma once

#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "game/services/shop/ProductData.h"
#include "game/ui/controls/UIPlayer.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/store/LocalStore.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {

// The thirteen packs and one promotion, all consumable, store ids equal to keys.
inline std::vector<ProductData> GameProducts() {
  std::vector<std::string> keys;
  for (int i = 1; i <= 6; ++i) keys.push_back("kx_gold_pack_0" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) keys.push_back("kx_gems_pack_0" + std::to_string(i));
  keys.push_back("kx_starter_pack");
  keys.push_back("kx_promo_01");
  std::vector<ProductData> products;
  for (const std::string& key : keys) {
    ProductData product;
    product.m_key = key;
    product.m_googleKey = key;
    products.push_back(product);
  }
  return products;
}

// A scene with the popup, the counters the wallet reports to, and the shop over
// the local store, started.
class ShopFixture : public testing_support::RuntimeFixture {
 public:
  using RuntimeFixture::StepFrames;
  using RuntimeFixture::StepSeconds;

  ShopFixture() { Boot(); }

  void Boot() {
    auto local = std::make_unique<services::LocalStore>();
    store = local.get();
    services::StoreService::Install(std::move(local));
    engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load("Prefabs/PopUp"));
    copy->set_name("PopUp");
    popup = copy->GetComponent<PopUpManager>();
    engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    engine::GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    engine::GameObject* manager = engine::GameObject::Create("IABAndroidManager");
    manager->SetActive(false);
    shop = manager->AddComponent<IAP>();
    shop->m_products = GameProducts();
    manager->SetActive(true);
    StepFrames(1);
  }

  // A new process on the same data folder; what was not saved is lost.
  void Reboot() {
    Restart();
    Boot();
  }

  // The popup's title as the player reads it; "" while none shows.
  static std::string Title() {
    const auto view = UIPlayer::Popup();
    return view ? view->title : std::string();
  }

  int32_t Stock(const std::string& id) const { return engine::PlayerPrefs::GetInt(id + "_QT", 0); }
  // The player's balances as a fresh process reads them from the disk.
  static int32_t SavedGold() { return engine::PlayerPrefs::GetInt(Profile::PLAYERPREF_GOLD, -1); }

  services::LocalStore* store = nullptr;
  PopUpManager* popup = nullptr;
  IAP* shop = nullptr;
};

}  // namespace game_test

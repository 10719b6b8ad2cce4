/*
 * Takes the armed amounts as one purchase's goods, hands the purchase to IAPManager and credits
 * those goods when an answer comes back. BuyProduct moves the arming into a ShopGoods, saves it
 * under the product key and holds it in m_taken before the manager starts. A good answer runs
 * through OnPurchaseAnswer and Purchased into Credit; a purchase nobody waited for reaches Credit
 * through CreditUnclaimed. Credit looks the goods up by key, writes them together with the
 * transaction mark in one save group, then tells the scene and onPurchased. The manager's
 * callbacks find the shop through the static instance, so Awake must have set it first.
 */
#include "game/services/shop/IAP.h"

#include <utility>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/WebTracker.h"
#include "utility/DebugU.h"
#include "utility/iap/IAPManager.h"

ENGINE_REGISTER_COMPONENT(IAP);

namespace {

using Brumel::IAP::IAPManager;
using engine::PlayerPrefs;

// The instance is class-wide state and Awake returns early while it is set, so the reset callback
// has to clear it before another shop can take over.
const engine::StaticsRegistration kReset{"IAP", [] { IAP::instance = nullptr; }};

void DebugWarning(const std::string& text) {
  if (Brumel::DebugU::enabled()) engine::Debug::LogWarning(text);
}

// What the player sees of the shop goes through the popup; with none standing
// (an answer that comes while no scene shows one) nothing is shown.
PopUpManager* Popup() {
  return PopUpManager::GetInstance();
}

// Sends one credited item as an event, a transaction and an item line, tied together by the
// product id. The decimal fields go out as 0.0, so the credited amount travels only in `value` and
// `quantity`: 500 gold is value 500 with quantity 1, three potions are 3 in both.
void Report(const std::string& action, const std::string& productId, int64_t value,
            const std::string& currency, const std::string& itemName, int64_t quantity,
            const std::string& category) {
  services::WebTracker& tracker = services::WebTracker::Current();
  tracker.LogEvent(Constants::ANALYTICS_CAT_IAP, action, productId, value);
  tracker.LogTransaction({productId, "", 0.0, 0.0, 0.0, currency});
  tracker.LogItem({productId, itemName, productId, category, 0.0, quantity, currency});
  tracker.ResetCustomValues();
}

// The store consumable cards of the game scene reload their stock.
void UpdateStoreCards() {
  // Everything here is found by object name, so renaming the scene or one of these objects ends
  // the refresh without an error. A missing panel, grid, card or button is simply skipped.
  if (engine::SceneManager::GetActiveScene().name() != "dungeon 1") return;
  engine::GameObject* panel = engine::GameObject::Find("01PanelItems");
  engine::Transform* grid = panel ? panel->transform()->Find("UIGrid") : nullptr;
  if (grid == nullptr) return;
  for (int32_t i = 0; i < grid->childCount(); ++i) {
    engine::Transform* card = grid->GetChild(i)->Find("card_item_potion");
    engine::Transform* button = card ? card->Find("Button_buy") : nullptr;
    if (button != nullptr) {
      button->gameObject()->SendMessage("UpdateQtLabels",
                                        engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

}  // namespace

void IAP::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_products", &IAP::m_products);
  fields.Add("starterPackProduct", &IAP::starterPackProduct);
}

// A later copy returns before it registers anything with the manager. A build whose IAP_VERSION is
// not REGULAR claims the instance and stops: ableToBuy is not set from here, and BuyProduct
// returns early while it is false.
void IAP::Awake() {
  if (instance) return;
  instance = this;
  DontDestroyOnLoad(gameObject());
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::REGULAR) return;
  IAPManager::SetReceiptKey(Constants::STORE_RECEIPT_PUBLIC_KEY());
  // Set before Init, so that a purchase handed in while the manager starts already has a handler.
  IAPManager::SetUnclaimedHandler([](const Brumel::IAP::IPurchaseData& purchase) {
    if (IAP* shop = instance.get()) shop->CreditUnclaimed(purchase);
  });
  // These are pointers into m_products, not copies: the vector must not grow or be reassigned for
  // as long as the manager uses them.
  std::vector<const Brumel::IAP::IProductData*> products;
  for (const ProductData& product : m_products) products.push_back(&product);
  IAPManager::Init(products, [](bool ok) {
    IAP* shop = instance.get();
    if (shop == nullptr) return;
    // A failed start opens the shop as well, but registers no prices, so GetPrice then ends at its
    // lookup miss.
    shop->ableToBuy = true;
    if (ok) shop->RegisterPrices(IAPManager::GetProducts());
  });
}

// Clears the arming alone. Goods that BuyProduct has already taken live in m_taken and in the
// preference store and are not touched.
void IAP::ResetProducts() {
  goldAmount = 0;
  gemAmount = 0;
  consumables = {};
}

// Adds or overwrites by product id; ids absent from the list keep their earlier price, and an
// absent list changes nothing.
void IAP::RegisterPrices(const std::optional<std::vector<services::Product>>& products) {
  if (!products) return;
  for (const services::Product& product : *products) {
    m_prices[product.id] = product.metadata.localizedPriceString;
  }
}

// An empty answer covers three cases: no shop, a shop still starting, and a product without a
// registered price.
std::optional<std::string> IAP::GetPrice(const std::string& productId) {
  const IAP* shop = instance.get();
  if (shop == nullptr) return std::nullopt;
  if (!shop->ableToBuy) {
    DebugWarning("IAP is not initialized yet;");
    return std::nullopt;
  }
  const auto it = shop->m_prices.find(productId);
  if (it == shop->m_prices.end()) return std::nullopt;
  return it->second;
}

std::unique_ptr<Brumel::IAP::IPurchaseData> IAP::GetReceipt(const std::string& productId) {
  const IAP* shop = instance.get();
  if (shop == nullptr) return nullptr;
  if (!shop->ableToBuy) {
    DebugWarning("IAP is not initialized yet;");
    return nullptr;
  }
  return IAPManager::GetPurchaseData(productId);
}

// The arming is taken and cleared before the first check, so each early return also drops it. If
// 500 gold is armed and the purchase is refused because another one is pending, goldAmount is
// already 0 when the next offer arms.
void IAP::BuyProduct(const std::string& productID) {
  // Whatever was armed belongs to this purchase alone: the next arming starts empty.
  ShopGoods goods{goldAmount, gemAmount, std::move(consumables)};
  // Still needed after the move: the two amounts were only copied, and a moved-from vector has no
  // guaranteed content until it is assigned again.
  ResetProducts();
  if (!ableToBuy) return;
  if (IAPManager::purchaseInProgress()) {
    // The unanswered purchase keeps its own goods; its answer may still come.
    engine::Debug::LogWarning("IAP: " + productID + " refused, " + IAPManager::pendingPurchase() +
                              " is not answered yet");
    Error("0");
    return;
  }
  // A FRANCE build gets no popup here, and only a REGULAR build goes on to the store.
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::FRANCE) {
    if (PopUpManager* popup = Popup()) popup->BuyProductPopup();
  }
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::REGULAR) return;
  const services::Product* product = IAPManager::GetProduct(productID);
  if (product == nullptr) {
    DebugWarning("IAP: product[" + productID + "] don't exist;");
    Error("0");
    return;
  }
  // The kept goods, m_taken and the purchase itself share this one key; Credit finds goods only by
  // equal text.
  const std::string key = product->id;
  // Kept before the purchase starts, so that a run that ends before the answer
  // still knows what the purchase pays when the store hands it in again.
  goods.Keep(key);
  // Keep only sets the preference, so the save has to come before the store is involved.
  PlayerPrefs::Save();
  // Moved only after Keep has read the goods. A newer purchase of the same key replaces the older
  // entry.
  m_taken[key] = std::move(goods);
  // The callbacks capture no `this`: the answer may come after the shop is gone, and the lookup
  // through instance then makes it do nothing.
  IAPManager::PurchaseProduct(
      key,
      [](bool ok, const Brumel::IAP::IPurchaseData* purchase) {
        if (IAP* shop = instance.get()) shop->OnPurchaseAnswer(ok, purchase);
      },
      [] {
        if (IAP* shop = instance.get()) shop->PurchaseCancelled();
      });
}

// An `ok` without purchase data counts as a failure, since there is no key or transaction id to
// credit by. The goods stay in m_taken, so a later answer for the same key still finds them.
void IAP::OnPurchaseAnswer(bool ok, const Brumel::IAP::IPurchaseData* purchase) {
  if (!ok || purchase == nullptr) {
    Error("0");
    return;
  }
  Purchased(purchase->storeProductId(), 1, 0, purchase->transactionId(), "", "");
}

void IAP::CreditUnclaimed(const Brumel::IAP::IPurchaseData& purchase) {
  engine::Debug::Log("IAP: crediting " + purchase.storeProductId() + ", transaction " +
                     purchase.transactionId() + ", which no purchase waited for");
  Credit(purchase.storeProductId(), purchase.transactionId(), 0, false);
}

// m_taken is empty after a restart, so a promotion, which the pack tables do not know, is then
// found only through its kept preference. Goods that were armed win over the table's amounts for
// the same key.
std::optional<ShopGoods> IAP::GoodsOf(const std::string& key) const {
  const auto taken = m_taken.find(key);
  if (taken != m_taken.end()) return taken->second;
  if (auto kept = ShopGoods::Kept(key)) return kept;
  return ShopGoods::OfTable(key);
}

bool IAP::Purchased(const std::string& productID, int32_t quantity) {
  return Purchased(productID, quantity, 0, "", "", "");
}

// `quantity` is a gate and not a multiplier: 3 credits the goods once, 0 or less credits nothing.
bool IAP::Purchased(const std::string& productID, int32_t quantity, int32_t franceAmount,
                    const std::string& orderId, const std::string& /*receipt*/,
                    const std::string& /*signature*/) {
  if (quantity <= 0) return false;
  return Credit(productID, orderId, franceAmount, true);
}

// Without known goods this returns before the popup, the mark and any balance change, so the
// transaction stays unmarked. True means that goods and mark were committed together.
bool IAP::Credit(const std::string& key, const std::string& transactionId, int32_t franceAmount,
                 bool showPopup) {
  const std::optional<ShopGoods> goods = GoodsOf(key);
  if (!goods) {
    engine::Debug::LogWarning("IAP: no goods known for " + key + ", transaction " + transactionId +
                              "; the purchase stays pending");
    return false;
  }
  if (showPopup) {
    if (PopUpManager* popup = Popup()) popup->PurchasedSucessPopup();
  }
  bool committed = false;
  {
    // The credit and the mark that it was made land in one commit, or neither.
    PlayerPrefs::SaveGroup group;
    IAPManager::MarkCredited(transactionId);
    // A nonzero franceAmount replaces the goods' amount and is not added to it: goods of 500 with
    // 200 given pay 200. Goods without gold skip the branch, so the override cannot add a currency
    // the purchase lacks. Gems follow the same rule; consumables ignore it.
    if (goods->gold != 0) {
      const int32_t amount = franceAmount != 0 ? franceAmount : goods->gold;
      Profile::AddGold(amount, false);
      Report(Constants::ANALYTICS_ACT_BUY_GOLD, key, amount, "gold", key, 1, "IAP_GOLD");
    }
    if (goods->gem != 0) {
      const int32_t amount = franceAmount != 0 ? franceAmount : goods->gem;
      Profile::AddGem(amount, false);
      Report(Constants::ANALYTICS_ACT_BUY_GEMS, key, amount, "gems", key, 1, "IAP_GEMS");
    }
    for (const PromoProduct& entry : goods->consumables) {
      ShopGoods::CreditItem(entry.id, entry.qt);
      Report(Constants::ANALYTICS_ACT_BUY_CONSUMABLE, key, entry.qt, "", entry.id, entry.qt,
             "IAP_CONSUMABLE");
    }
    // By the registered key: the store's own id may differ from it.
    if (key == starterPackProduct) PlayerPrefs::SetInt(Constants::IAP_STARTERPACK_SAVE, 1);
    // Commit is called by hand because its result is the method's answer. The group ends with this
    // block, before the scene and the listeners are told.
    committed = group.Commit();
  }
  // Only the copy in memory goes. The kept preference stays, so GoodsOf can still answer for this
  // key if the purchase is handed in again.
  m_taken.erase(key);
  if (!goods->consumables.empty()) UpdateStoreCards();
  if (!committed) {
    engine::Debug::LogError("IAP: the credit of " + key + ", transaction " + transactionId +
                            ", is not saved yet; the purchase stays pending");
  }
  engine::Debug::Log("IAP: credited " + key + ", transaction " + transactionId);
  if (engine::GameObject* hub = engine::GameObject::Find("_Main Camera")) {
    globalsTarget = hub;
    hub->SendMessage("UpdateGoldUI", engine::SendMessageOptions::DontRequireReceiver);
  }
  // Listeners are called whether or not the commit went through; only the return value tells the
  // two apart.
  onPurchased(key);
  ResetProducts();
  return committed;
}

void IAP::Error(const std::string& errorCode) {
  if (PopUpManager* popup = Popup()) popup->PurchasedFailedPopup(errorCode);
}

// Unlike Error this closes the popup without a failure message. It clears the arming but leaves
// the goods in m_taken.
void IAP::PurchaseCancelled() {
  ResetProducts();
  if (PopUpManager* popup = Popup()) popup->Dismiss();
}

void IAP::OnPurchaseCanceled(const std::string& /*productId*/) {
  PurchaseCancelled();
}

void IAP::OnPurchased(const std::string& productId, const Brumel::IAP::IPurchaseData* purchase) {
  engine::Debug::Log("OnPurchased " + productId);
  Purchased(productId, 1, 0, purchase ? purchase->transactionId() : "", "", "");
}

void IAP::OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*error*/) {
  Error("0");
}

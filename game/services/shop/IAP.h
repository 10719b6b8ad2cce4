#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/PromoProduct.h"
#include "game/services/shop/IPurchaseListener.h"
#include "game/services/shop/ProductData.h"
#include "game/services/shop/ShopGoods.h"
#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "utility/iap/IPurchaseData.h"

namespace engine {
class GameObject;
}

// The real-money shop. Every offer arms the amounts to credit on this one
// instance and then buys the product by id. BuyProduct takes what is armed as
// that purchase's own goods (the arming is emptied), keeps them under the
// product's key, and a verified purchase of that key credits them, once per
// store transaction.
class IAP : public engine::Behaviour, public IPurchaseListener {
  ENGINE_COMPONENT(IAP, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // The first shop made; later copies stay idle.
  static inline engine::Ref<IAP> instance;

  // Called with the product key after each credited purchase.
  base::Event<std::string> onPurchased;
  // True once the purchase manager has finished starting, well or not.
  bool ableToBuy = false;
  std::vector<ProductData> m_products;
  // What the next purchase takes as its goods.
  int32_t goldAmount = 0;
  int32_t gemAmount = 0;
  std::vector<PromoProduct> consumables;
  // Product ids by pack index.
  std::array<std::string, 6> m_productsGoldRegular = {"kx_gold_pack_01", "kx_gold_pack_02",
                                                      "kx_gold_pack_03", "kx_gold_pack_04",
                                                      "kx_gold_pack_05", "kx_gold_pack_06"};
  std::array<std::string, 6> m_productsGemRegular = {"kx_gems_pack_01", "kx_gems_pack_02",
                                                     "kx_gems_pack_03", "kx_gems_pack_04",
                                                     "kx_gems_pack_05", "kx_gems_pack_06"};
  std::map<std::string, std::string> m_prices;
  std::string starterPackProduct = "kx_starter_pack";
  engine::Ref<engine::GameObject> globalsTarget;

  // Whether real-money offers are shown.
  bool unlocked() const { return true; }
  const std::array<std::string, 6>& productsGoldRegular() const { return m_productsGoldRegular; }
  const std::array<std::string, 6>& productsGemRegular() const { return m_productsGemRegular; }

  void ResetProducts();
  // Starts a purchase of the product; nothing while purchases are not ready.
  // While another purchase waits for its answer this one is refused at once.
  // Virtual, so that a stand-in shop can take the purchase where no store runs.
  virtual void BuyProduct(const std::string& productID);
  // Credits the goods kept for `productID` (the product key) once for the
  // transaction; true when they are credited and committed.
  bool Purchased(const std::string& productID, int32_t quantity);
  bool Purchased(const std::string& productID, int32_t quantity, int32_t franceAmount,
                 const std::string& orderId, const std::string& receipt,
                 const std::string& signature);
  void Error(const std::string& errorCode);
  void PurchaseCancelled();
  static std::optional<std::string> GetPrice(const std::string& productId);
  static std::unique_ptr<Brumel::IAP::IPurchaseData> GetReceipt(const std::string& productId);
  void RegisterPrices(const std::optional<std::vector<services::Product>>& products);
  void RestoreAllTransactions() {}
  void RestoreSuccessfull() {}

  void OnPurchaseCanceled(const std::string& productId) override;
  void OnPurchased(const std::string& productId,
                   const Brumel::IAP::IPurchaseData* purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& error) override;

  // The goods the purchase of `key` pays: those BuyProduct took for it, else
  // those kept from an earlier run, else the pack tables'.
  std::optional<ShopGoods> GoodsOf(const std::string& key) const;

  void Awake() override;

 private:
  void OnPurchaseAnswer(bool ok, const Brumel::IAP::IPurchaseData* purchase);
  void CreditUnclaimed(const Brumel::IAP::IPurchaseData& purchase);
  bool Credit(const std::string& key, const std::string& transactionId, int32_t franceAmount,
              bool showPopup);

  std::map<std::string, ShopGoods> m_taken;
};

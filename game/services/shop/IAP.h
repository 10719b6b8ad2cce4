#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/PromoProduct.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The real-money shop. Every offer arms the amounts to credit on this one
// instance and then buys the product by id; a success credits what is armed.
class IAP : public engine::Behaviour {
  ENGINE_COMPONENT(IAP, engine::Behaviour)

 public:
  // The first shop made; later copies stay idle.
  static inline engine::Ref<IAP> instance;

  // True once the purchase manager has finished starting, well or not.
  bool ableToBuy = false;
  // What the next successful purchase credits.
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
  std::string starterPackProduct = "kx_starter_pack";

  // Whether real-money offers are shown.
  bool unlocked() const { return true; }

  void ResetProducts();
  // Starts a purchase of the product; nothing while purchases are not ready.
  // Virtual, so that a stand-in shop can take the purchase where no store runs.
  virtual void BuyProduct(const std::string& productID);

  void Awake() override;
};

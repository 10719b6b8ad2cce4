#pragma once

#include <string>
#include <vector>

#include "game/core/PromoProduct.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/services/WebRequest.h"

// A real-money pack whose contents come from a small file fetched when the
// purchase starts. The file read for a promotion buys that promotion.
class PromoIAP : public engine::Behaviour {
  ENGINE_COMPONENT(PromoIAP, engine::Behaviour)

 public:
  // The first that started; later copies stay idle.
  static inline engine::Ref<PromoIAP> instance;

  std::vector<PromoProduct> products;
  // The promotion last asked for.
  std::string currentPromoID;

  void Purchase(const std::string& promoID);
  void GetPromoProductList(const std::string& promoID);
  engine::Routine WaitForRequest(services::WebRequest request, std::string promoID);
  // Reads, checks and buys the promotion `promoID` with the file's contents;
  // true when the purchase started.
  bool ParseFile(const std::string& text, const std::string& promoID);
  bool ValidateProducts(const std::vector<PromoProduct>& products) const;

  void Start() override;
};

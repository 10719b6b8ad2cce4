#include "game/services/shop/IAP.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(IAP);

namespace {

const engine::StaticsRegistration kReset{"IAP", [] { IAP::instance = nullptr; }};

}  // namespace

void IAP::Awake() {
  if (instance) return;
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void IAP::ResetProducts() {
  goldAmount = 0;
  gemAmount = 0;
  consumables = {};
}

void IAP::BuyProduct(const std::string& productID) {
  // A purchase starts only once the purchase manager is ready (ableToBuy), and
  // no purchase manager runs in this build yet: nothing is bought or shown.
  (void)productID;
}

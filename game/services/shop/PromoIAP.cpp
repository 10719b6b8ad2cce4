/*
 * Fetches a promotion's contents by its id, checks them and buys the promotion through the shop.
 * Purchase calls GetPromoProductList, which builds the address and starts WaitForRequest; that
 * passes the text to ParseFile, which arms IAP's amounts and calls BuyProduct. The id travels as
 * an argument along the whole chain, so an answer is bought under the id it was fetched for even
 * when currentPromoID has changed since.
 */
#include "game/services/shop/PromoIAP.h"

#include <utility>

#include "game/core/Constants.h"
#include "game/services/shop/IAP.h"
#include "game/services/shop/PromoFile.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "platform/services/analytics/WebTracker.h"

ENGINE_REGISTER_COMPONENT(PromoIAP);

namespace {

const engine::StaticsRegistration kReset{"PromoIAP", [] { PromoIAP::instance = nullptr; }};

// The player sees one general failure popup; the particular reason goes to the tracker only.
void Fail(const std::string& report) {
  if (PopUpManager* popup = PopUpManager::GetInstance()) popup->PurchasedFailedPopup("0");
  services::WebTracker::Current().LogException(report, false);
}

}  // namespace

void PromoIAP::Start() {
  if (instance) return;
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void PromoIAP::Purchase(const std::string& promoID) {
  currentPromoID = promoID;
  GetPromoProductList(promoID);
  if (PopUpManager* popup = PopUpManager::GetInstance()) popup->BuyProductPopup();
}

void PromoIAP::GetPromoProductList(const std::string& promoID) {
  // The id becomes part of the address: only a plain name may.
  if (!PromoFile::ValidId(promoID)) {
    engine::Debug::LogWarning("[PromoIAP] refused the promotion id \"" + promoID.substr(0, 32) +
                              "\": lower-case letters, digits and _ only, 1 to 32");
    Fail("[PromoIAP] Error retrieving file");
    return;
  }
  const std::string url = base::Format(Constants::PROMO_URL(), promoID);
  // Checked on the finished address, because the contents of this file decide what a payment
  // gives.
  if (!url.starts_with("https://")) {
    engine::Debug::LogWarning("[PromoIAP] the promotion address is not https; nothing fetched");
    Fail("[PromoIAP] Error retrieving file");
    return;
  }
  engine::Debug::Log("Searching for txt in :" + url);
  // The catch covers making the request and starting the coroutine. A transfer that fails later is
  // handled in WaitForRequest through error() and the status.
  try {
    StartCoroutine(WaitForRequest(services::WebRequest(url), promoID));
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("[PromoIAP] ") + error.what());
    Fail("[PromoIAP] Error retrieving file");
  }
}

// Both parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference to the caller's string could dangle by then.
engine::Routine PromoIAP::WaitForRequest(services::WebRequest request, std::string promoID) {
  co_await request.Wait();
  if (!request.error().empty() || request.response().status != 200) {
    Fail("[PromoIAP] Error retrieving file");
    co_return;
  }
  // PromoFile::Read has the same limit, but the text is logged before it gets there.
  if (request.text().size() > PromoFile::kMaxBytes) {
    engine::Debug::LogWarning("[PromoIAP] the file of " + promoID + " is over " +
                              std::to_string(PromoFile::kMaxBytes) + " bytes");
    Fail("[PromoIAP] Invalid Product in file");
    co_return;
  }
  engine::Debug::Log(request.text());
  ParseFile(request.text(), promoID);
}

// Checks on after a bad entry so that each one gets its log line. ParseFile calls it for that log
// and decides by the file's own ok.
bool PromoIAP::ValidateProducts(const std::vector<PromoProduct>& entries) const {
  bool valid = true;
  for (const PromoProduct& entry : entries) {
    const bool ok = PromoFile::Valid(entry);
    engine::Debug::Log("Validation on " + entry.id + (ok ? " true" : " false"));
    valid = valid && ok;
  }
  return valid;
}

bool PromoIAP::ParseFile(const std::string& text, const std::string& promoID) {
  if (text.empty()) {
    Fail("[PromoIAP] File is empty");
    return false;
  }
  const PromoFile::Result file = PromoFile::Read(text);
  // Filled even from a refused file that has its form; only file.ok decides about the purchase.
  products = file.products;
  if (!file.products.empty()) ValidateProducts(file.products);
  if (!file.ok) {
    engine::Debug::LogWarning("[PromoIAP] the file of " + promoID + " is refused at part " +
                              std::to_string(file.position) + ": " + file.reason);
    Fail("[PromoIAP] Invalid Product in file");
    return false;
  }
  IAP* shop = IAP::instance.get();
  if (shop == nullptr) return false;
  std::vector<PromoProduct> items;
  // A repeated currency overwrites: "gold|100|gold|50" arms 50. Repeated items stay separate
  // entries and are credited one after the other.
  for (const PromoProduct& entry : products) {
    if (entry.id == "gold") {
      shop->goldAmount = entry.qt;
    } else if (entry.id == "gem") {
      shop->gemAmount = entry.qt;
    } else {
      items.push_back(entry);
    }
  }
  // Arming and BuyProduct belong together without a wait between them, since other offers write to
  // the same fields of the shop.
  shop->consumables = std::move(items);
  shop->BuyProduct(promoID);
  return true;
}

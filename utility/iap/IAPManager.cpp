/*
 * Drives purchases through the store service and decides when a paid one may be closed. Init turns
 * the product data into registrations and passes the manager to the service as its listener;
 * OnInitialized then opens the gate that PurchaseProduct and the product queries check.
 * PurchaseProduct records the purchase under way in m_tempPurchase, and the answer arrives in
 * ProcessPurchase or OnPurchaseFailed. ProcessPurchase answers Complete only for a transaction
 * whose credited mark is set, so the crediting callback has to set that mark before it returns.
 */
#include "utility/iap/IAPManager.h"

#include <map>
#include <utility>

#include "platform/engine/core/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "utility/iap/GooglePurchase.h"
#include "utility/iap/NonGooglePurchase.h"
#include "utility/iap/ReceiptReader.h"

namespace Brumel::IAP {

namespace {

using engine::PlayerPrefs;
using services::PurchaseProcessingResult;

// Start of the preference key for a transaction: id "A1" is kept under "IAP.credited.A1". With
// another prefix, marks already saved would no longer be found, and a purchase handed in again
// would be credited twice.
const std::string kCreditedTag = "IAP.credited.";

// Silent unless debugging is enabled. Messages that must appear regardless, such as a refused
// purchase, go straight to engine::Debug instead.
void Warn(const std::string& message) {
  if (DebugU::enabled()) DebugU::LogWarning(message);
}

void Trace(const std::string& message) {
  if (DebugU::enabled()) DebugU::Log(message);
}

std::string PlatformName() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case engine::RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case engine::RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case engine::RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case engine::RuntimePlatform::WebGLPlayer:
      return "WebGLPlayer";
  }
  return "Unknown";
}

}  // namespace

void IAPManager::TempPurchase::onPurchaseResponse(const std::string& id, bool result,
                                                  const IPurchaseData* data) const {
  // Calling an empty std::function throws, so a matching id without a callback also takes the
  // warning path.
  if (id == purchaseId && purchaseResponseAction) {
    purchaseResponseAction(result, data);
    return;
  }
  Warn("IAPManager temp onPurchaseResponse fired with wrong id: [" + purchaseId + "|" + id + "];");
}

void IAPManager::TempPurchase::onCancel(const std::string& id) const {
  if (id == purchaseId && purchaseCancelAction) {
    purchaseCancelAction();
    return;
  }
  Warn("IAPManager temp onCancel fired with wrong id: [" + purchaseId + "|" + id + "];");
}

// Needs both the flag and the record: after a refused receipt ProcessPurchase lowers the flag but
// keeps m_tempPurchase, so the record alone doesn't mean that a purchase is under way.
std::string IAPManager::pendingPurchase() {
  const IAPManager* self = instance();
  return self->m_purchaseInProgress && self->m_tempPurchase ? self->m_tempPurchase->purchaseId
                                                            : std::string();
}

void IAPManager::Init(const std::vector<const IProductData*>& productData, InitCallback callback) {
  Init(AndroidStoreU::NotSpecified, "", productData, std::move(callback));
}

void IAPManager::Init(AndroidStoreU androidStore,
                      const std::vector<const IProductData*>& productData, InitCallback callback) {
  Init(androidStore, "", productData, std::move(callback));
}

void IAPManager::Init(const std::string& tizenItemGroupID,
                      const std::vector<const IProductData*>& productData, InitCallback callback) {
  Init(AndroidStoreU::NotSpecified, tizenItemGroupID, productData, std::move(callback));
}

// The other overloads end here. A second call during the first is dropped with a warning, and its
// callback is neither stored nor called.
void IAPManager::Init(AndroidStoreU androidStore, const std::string& /*tizenItemGroupID*/,
                      const std::vector<const IProductData*>& productData, InitCallback callback) {
  IAPManager* self = instance();
  if (self->m_initializing) {
    Warn("IAPManager already Initializing;");
    return;
  }
  Trace("IAPManager Initialializing: platform: " + PlatformName() +
        " Store: " + ToString(androidStore) + ";");
  self->m_initializing = true;

  const bool editor = engine::Application::isEditor();
  // The choice also decides how receipts are read later: BuildPurchase uses the Google reader for
  // GooglePlay and the other reader for the rest. An unspecified store becomes GooglePlay outside
  // the editor, but stays NotSpecified inside it.
  if (editor) {
    self->m_androidStore = AndroidStoreU::NotSpecified;
  } else {
    self->m_androidStore =
        androidStore == AndroidStoreU::NotSpecified ? AndroidStoreU::GooglePlay : androidStore;
  }

  const engine::RuntimePlatform platform = engine::Application::platform();
  const bool android = !editor && platform == engine::RuntimePlatform::Android;
  std::string storeName;
  std::vector<services::ProductRegistration> products;
  for (const IProductData* data : productData) {
    if (data == nullptr || data->exclude()) continue;
    std::string storeKey;
    if (android) {
      switch (self->m_androidStore) {
        case AndroidStoreU::SamsungApps:
          storeName = "SamsungApps";
          storeKey = data->samsungKey();
          break;
        case AndroidStoreU::AmazonAppStore:
          storeName = "AmazonApps";
          storeKey = data->amazonKey();
          break;
        default:
          storeName = "GooglePlay";
          storeKey = data->googleKey();
          break;
      }
      // An empty key means the product isn't sold in the chosen Android store, so it is not
      // registered. storeName is already set by then, so it survives even if each product is
      // skipped here.
      if (storeKey.empty()) continue;
    } else if (!editor) {
      // The "-" is a non-empty filler for platforms without a key of their own in this list. On
      // Linux, for example, a product is registered even if its ios, mac and windows keys are all
      // empty.
      const std::string own = platform == engine::RuntimePlatform::IPhonePlayer ? data->iosKey()
                              : platform == engine::RuntimePlatform::OSXPlayer  ? data->macKey()
                              : platform == engine::RuntimePlatform::WindowsPlayer
                                  ? data->windowsKey()
                                  : "-";
      if (own.empty()) continue;
    }
    Trace("IAPManager registering " + data->key() + "...");
    services::ProductRegistration registration;
    // Registered under the game's key, not a store's id. PurchaseProduct looks products up by this
    // key, and ProcessPurchase matches it against the pending purchase.
    registration.id = data->key();
    // The cast holds only while ProductTypeU keeps the same numeric values as the service's enum.
    registration.type = static_cast<services::ProductType>(data->type());
    // The first entry gets its name and key only on an Android device; elsewhere the fixed entries
    // below carry the ids.
    registration.storeIds = {{storeName, storeKey},
                             {"AppleAppStore", data->iosKey()},
                             {"TizenStore", data->tizenKey()},
                             {"WinRT", data->windowsKey()},
                             {"MacAppStore", data->macKey()}};
    products.push_back(std::move(registration));
    Trace(std::string("   |_") + ToString(data->type()) + " product registered[" + data->key() +
          "]: android[" + storeName + "]:" + storeKey + " tizen:" + data->tizenKey() + " ios:" +
          data->iosKey() + " windows:" + data->windowsKey() + " mac:" + data->macKey() + ";");
  }
  // Stored before the service is started, because both outcomes below report through
  // m_initCallback. An empty callback leaves the earlier one in place.
  if (callback) self->m_initCallback = std::move(callback);

  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
    // Set before Initialize, since OnInitialized reads m_controller and may be called before
    // Initialize returns.
    self->m_controller = &services::StoreService::Current();
    self->m_controller->Initialize(self, storeName.empty() ? "GooglePlay" : storeName, products);
  } else {
    // Without a network the service isn't contacted; the ordinary failure path runs at once, so
    // the callback still hears false.
    self->OnInitializeFailed(services::InitializationFailureReason::PurchasingUnavailable);
  }
}

void IAPManager::OnInitialized() {
  Trace("IAPManager Initialized;");
  // Raised before the callback runs, so that the callback can already query products or start a
  // purchase.
  m_initialized = true;
  if (DebugU::enabled()) {
    std::string listing = "   available products:";
    for (const services::Product& product : m_controller->all()) {
      listing += "      " + product.metadata.localizedTitle + "[id:" + product.id +
                 " a:" + (product.availableToPurchase ? "True" : "False") +
                 " t:" + ToString(static_cast<ProductTypeU>(product.type)) +
                 "]\n      description:" + product.metadata.localizedDescription +
                 " price:" + product.metadata.localizedPriceString + "\n\n";
    }
    DebugU::Log(listing);
  }
  if (m_initCallback) m_initCallback(true);
}

void IAPManager::OnInitializeFailed(services::InitializationFailureReason reason) {
  Warn(std::string("IAPManager failed to intialize: ") + services::ToString(reason));
  m_initialized = false;
  // The callback is kept after use, here and in OnInitialized, so a later answer from the service
  // calls it again.
  if (m_initCallback) m_initCallback(false);
}

void IAPManager::PurchaseProduct(const std::string& productId, PurchaseCallback callback,
                                 std::function<void()> onCancel) {
  IAPManager* self = instance();
  if (!self->m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    if (callback) callback(false, nullptr);
    return;
  }
  const services::Product* product = self->m_controller->WithID(productId);
  // The null test has to come first: WithID gives null for an unknown key, and the lines below
  // read the product freely.
  if (product == nullptr || !product->availableToPurchase) {
    Warn("IAPManager unavailable product[" + productId + "];");
    return;
  }
  if (self->m_purchaseInProgress) {
    Warn("IAPManager hasn't finished the last purchase yet;");
    return;
  }
  // A non-consumable that already has a receipt is answered as a success without going to the
  // store. The data belongs to this block and dies on return, so the callback must copy what it
  // wants to keep.
  if (product->type == services::ProductType::NonConsumable) {
    const std::unique_ptr<IPurchaseData> owned = GetPurchaseData(product->id);
    if (owned && owned->hasReceipt()) {
      if (callback) callback(true, owned.get());
      return;
    }
  }
  // Flag and record are set before InitiatePurchase, because an answer that arrives during that
  // call is matched against them. emplace also replaces a record left over from a purchase that
  // was answered pending.
  self->m_purchaseInProgress = true;
  self->m_tempPurchase.emplace(productId, std::move(callback), std::move(onCancel));
  Trace("IAPManager purchasing " + product->id + "|" + product->storeSpecificId + "...;");
  self->m_controller->InitiatePurchase(product->id);
}

// Three outcomes: no product gives an empty record, a product without a receipt gives a record
// whose hasReceipt is false, and a receipt that can't be read gives null. A half-filled record is
// thus never returned.
std::unique_ptr<IPurchaseData> IAPManager::BuildPurchase(const services::Product* product) const {
  if (m_androidStore == AndroidStoreU::GooglePlay) {
    auto purchase = std::make_unique<GooglePurchase>();
    if (product != nullptr && !ReceiptReader::ReadGoogle(*product, *purchase)) return nullptr;
    return purchase;
  }
  auto purchase = std::make_unique<NonGooglePurchase>();
  if (product != nullptr && !ReceiptReader::ReadOther(*product, *purchase)) return nullptr;
  return purchase;
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const services::Product& e) {
  // Pending rather than a refusal: the purchase is not closed, and nothing is credited.
  if (!m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return PurchaseProcessingResult::Pending;
  }
  const std::optional<services::ProductMetadata> metadata = GetProductMetaData(e.id);
  const std::unique_ptr<IPurchaseData> record = BuildPurchase(&e);
  // The receipt's own id, for the log; never the receipt, signature or token.
  std::string transaction;
  // Reading and verifying are separate steps, and both must succeed: the record supplies the
  // fields for crediting, while Verify checks the signature. Verify fills transaction as soon as
  // the outer receipt is readable, so a refusal further in can still be logged with its id.
  const ReceiptReader::Fault fault = ReceiptReader::Verify(
      e.receipt, m_receiptKey, e.storeSpecificId, engine::Application::identifier(), transaction);
  // Decided once, up front, because m_tempPurchase is emptied before the callback runs.
  const bool answersPending = m_tempPurchase && m_tempPurchase->purchaseId == e.id;
  if (record == nullptr || fault != ReceiptReader::Fault::None) {
    if (record == nullptr) engine::Debug::LogError("IAPManager null purchase;");
    engine::Debug::LogWarning("IAPManager purchase of " + e.id + " not credited, transaction " +
                              transaction + ": " + ReceiptReader::ToString(fault) +
                              "; left pending");
    // Only the flag is lowered. The record keeps its callbacks, so if the same product is handed
    // in again during this run they still get the answer, while a new PurchaseProduct is free to
    // start and replace it.
    if (answersPending) m_purchaseInProgress = false;
    return PurchaseProcessingResult::Pending;
  }

  // Transactions are reported to analytics only when debugging is off and metadata was found; a
  // debug run logs the same details instead.
  if (DebugU::enabled()) {
    DebugU::Log("IAPManager purchase success: " + record->storeProductId() +
                " p:" + (metadata ? metadata->localizedPriceString : "") +
                " r:" + (record->hasReceipt() ? "True" : "False"));
    if (metadata) {
      DebugU::LogWarning("IAPManager transaction: " + record->productId() + " " +
                         std::to_string(metadata->localizedPrice) + " " +
                         metadata->isoCurrencyCode);
    }
  } else if (metadata) {
    services::EngineAnalytics::Current().Transaction(record->productId(), metadata->localizedPrice,
                                                     metadata->isoCurrencyCode,
                                                     record->originalJson(), record->signature());
  }

  // The store may hand a purchase in again when its credit was saved but the Complete answer never
  // reached it. The saved mark lets this delivery be closed without crediting twice.
  if (IsCredited(transaction)) {
    engine::Debug::LogWarning("IAPManager transaction " + transaction + " of " + e.id +
                              " was credited before; completed without credit");
    return PurchaseProcessingResult::Complete;
  }
  if (answersPending) {
    // Moved out and cleared before the callback, which may itself start the next purchase.
    // Clearing afterwards would wipe the record of that new purchase. The reset is needed as well,
    // since a moved-from optional still holds a value.
    const TempPurchase pending = std::move(*m_tempPurchase);
    m_tempPurchase.reset();
    m_purchaseInProgress = false;
    // storeProductId is the registered key, which the readers take from product.id, so it passes
    // the id check in onPurchaseResponse. productId, the store's own id, could fail it.
    pending.onPurchaseResponse(record->storeProductId(), true, record.get());
  } else if (m_unclaimed) {
    // Nobody waits for it (an earlier run's purchase, or one made elsewhere);
    // a purchase under way for another key is left as it is.
    m_unclaimed(*record);
  }
  // Both halves are needed. The mark shows that the callback credited this transaction, and the
  // absence of pending changes shows that mark and credit were saved. With the mark set but not
  // yet saved the answer is Pending; completing then could lose a paid purchase if the application
  // stopped before the save.
  if (IsCredited(transaction) && !PlayerPrefs::HasPendingChanges()) {
    return PurchaseProcessingResult::Complete;
  }
  engine::Debug::LogWarning("IAPManager purchase of " + e.id + ", transaction " + transaction +
                            ", is not credited; left pending");
  return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const services::Product& product,
                                  services::PurchaseFailureReason reason) {
  if (!m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return;
  }
  // A failure for another product than the one under way leaves that one alone.
  const bool ours = m_tempPurchase && m_tempPurchase->purchaseId == product.id;
  // Cancelling is told through onCancel, other failures through the response callback with false.
  // So one purchase gets one of the two answers, not both.
  if (reason == services::PurchaseFailureReason::UserCancelled) {
    if (ours) {
      const TempPurchase pending = std::move(*m_tempPurchase);
      m_tempPurchase.reset();
      m_purchaseInProgress = false;
      pending.onCancel(product.id);
    }
    return;
  }
  Warn("IAPManager OnPurchaseFailed(" + product.id + "/" + product.storeSpecificId + ": " +
       services::ToString(reason) + ");");
  if (ours) {
    // Cleared before the callback for the same reason as in ProcessPurchase: the callback may
    // retry at once.
    const TempPurchase pending = std::move(*m_tempPurchase);
    m_tempPurchase.reset();
    m_purchaseInProgress = false;
    // No data goes with a failure, so callbacks must test the result before they use the pointer.
    pending.onPurchaseResponse(product.id, false, nullptr);
  }
}

std::optional<std::vector<services::Product>> IAPManager::GetProducts() {
  const IAPManager* self = instance();
  if (!self->m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return std::nullopt;
  }
  // Returns a copy of the list, unlike GetProduct, whose pointer refers to a product held by the
  // service.
  return self->m_controller->all();
}

const services::Product* IAPManager::GetProduct(const std::string& productId) {
  const IAPManager* self = instance();
  if (!self->m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return nullptr;
  }
  return self->m_controller->WithID(productId);
}

std::optional<services::ProductMetadata> IAPManager::GetProductMetaData(
    const std::string& productId) {
  const IAPManager* self = instance();
  if (!self->m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return std::nullopt;
  }
  const services::Product* product = self->m_controller->WithID(productId);
  if (product == nullptr) {
    Warn("GetMetadata: unkown productId;");
    return std::nullopt;
  }
  return product->metadata;
}

// Null only before initialisation. An unknown product or an unreadable receipt gives an empty
// record, so callers have to test hasReceipt rather than the pointer.
std::unique_ptr<IPurchaseData> IAPManager::GetPurchaseData(const std::string& productId) {
  const IAPManager* self = instance();
  if (!self->m_initialized) {
    Warn("IAPManager isn't initialized yet;");
    return nullptr;
  }
  const services::Product* product = self->m_controller->WithID(productId);
  std::unique_ptr<IPurchaseData> record = self->BuildPurchase(product);
  if (record == nullptr) record = self->BuildPurchase(nullptr);
  return record;
}

void IAPManager::RestorePurchasesiOSOnly(const std::function<void(bool)>& /*callback*/) {
  Warn("IAPManager RestorePurchasesiOSOnly(): this is an iOS only function;");
}

// Read anew for each purchase handed in, so it must be set before the first one arrives; setting
// it later doesn't recheck earlier refusals.
void IAPManager::SetReceiptKey(std::string publicKeyBase64) {
  instance()->m_receiptKey = std::move(publicKeyBase64);
}

void IAPManager::SetUnclaimedHandler(UnclaimedHandler handler) {
  instance()->m_unclaimed = std::move(handler);
}

// A missing mark reads as 0, hence not credited. An empty id is never credited, so a purchase
// without an id cannot be completed.
bool IAPManager::IsCredited(const std::string& transactionId) {
  return !transactionId.empty() && PlayerPrefs::GetInt(kCreditedTag + transactionId, 0) == 1;
}

void IAPManager::MarkCredited(const std::string& transactionId) {
  // An empty id is ignored; otherwise a single mark would stand for all transactions without an
  // id.
  if (!transactionId.empty()) PlayerPrefs::SetInt(kCreditedTag + transactionId, 1);
}

}  // namespace Brumel::IAP

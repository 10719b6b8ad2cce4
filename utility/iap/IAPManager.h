#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/store/StoreService.h"
#include "utility/StaticInstance.h"
#include "utility/iap/AndroidStoreU.h"
#include "utility/iap/IProductData.h"
#include "utility/iap/IPurchaseData.h"

namespace Brumel::IAP {

// The one door to the store purchase service: registers the products for the
// store chosen at start, runs one purchase at a time, and hands each paid
// purchase to whoever credits it.
//
// A paid purchase is believed only once its receipt checks out with the store's
// public key (ReceiptReader::Verify). Each transaction is credited once: the mark
// that it was credited is written in the same commit as the credit, and the
// store is told the purchase is complete only after that commit. Anything short
// of that is answered pending, so the store hands the purchase in again at the
// next start.
class IAPManager final : public StaticInstance<IAPManager>, public services::StoreListener {
  BRUMEL_CLASS(IAPManager, StaticManager)
  BRUMEL_TYPE_NAME(IAPManager)

 public:
  using InitCallback = std::function<void(bool)>;
  using PurchaseCallback = std::function<void(bool, const IPurchaseData*)>;
  // Credits a verified purchase that no pending purchase waits for.
  using UnclaimedHandler = std::function<void(const IPurchaseData&)>;

  // The purchase under way: the key it was started with and its two answers.
  struct TempPurchase {
    TempPurchase(std::string id, PurchaseCallback response, std::function<void()> cancel)
        : purchaseId(std::move(id)),
          purchaseResponseAction(std::move(response)),
          purchaseCancelAction(std::move(cancel)) {}
    std::string purchaseId;
    PurchaseCallback purchaseResponseAction;
    std::function<void()> purchaseCancelAction;
    void onPurchaseResponse(const std::string& id, bool result, const IPurchaseData* data) const;
    void onCancel(const std::string& id) const;
  };

  IAPManager() = default;

  static bool initialized() { return instance()->m_initialized; }
  static bool purchaseInProgress() { return instance()->m_purchaseInProgress; }
  // The key of the purchase under way, empty when none is.
  static std::string pendingPurchase();

  static void Init(const std::vector<const IProductData*>& productData, InitCallback callback);
  static void Init(AndroidStoreU androidStore, const std::vector<const IProductData*>& productData,
                   InitCallback callback);
  static void Init(const std::string& tizenItemGroupID,
                   const std::vector<const IProductData*>& productData, InitCallback callback);
  static void Init(AndroidStoreU androidStore, const std::string& tizenItemGroupID,
                   const std::vector<const IProductData*>& productData, InitCallback callback);

  static void PurchaseProduct(const std::string& productId, PurchaseCallback callback,
                              std::function<void()> onCancel);

  // None before initialisation.
  static std::optional<std::vector<services::Product>> GetProducts();
  static const services::Product* GetProduct(const std::string& productId);
  static std::optional<services::ProductMetadata> GetProductMetaData(const std::string& productId);
  static std::unique_ptr<IPurchaseData> GetPurchaseData(const std::string& productId);
  static void RestorePurchasesiOSOnly(const std::function<void(bool)>& callback);

  // The store's public key (base64), which every receipt must be signed with.
  static void SetReceiptKey(std::string publicKeyBase64);
  static void SetUnclaimedHandler(UnclaimedHandler handler);

  // The ledger of credited transactions, in the preference store. MarkCredited
  // writes without saving: the crediting code commits it with the credit.
  static bool IsCredited(const std::string& transactionId);
  static void MarkCredited(const std::string& transactionId);

  // The store service's listener.
  void OnInitializeFailed(services::InitializationFailureReason reason) override;
  services::PurchaseProcessingResult ProcessPurchase(const services::Product& e) override;
  void OnPurchaseFailed(const services::Product& product,
                        services::PurchaseFailureReason reason) override;
  void OnInitialized() override;

 private:
  void OnInstantiated() override {}
  std::unique_ptr<IPurchaseData> BuildPurchase(const services::Product* product) const;

  bool m_initialized = false;
  bool m_initializing = false;
  bool m_purchaseInProgress = false;
  std::optional<TempPurchase> m_tempPurchase;
  InitCallback m_initCallback;
  services::StoreService* m_controller = nullptr;
  AndroidStoreU m_androidStore = AndroidStoreU::NotSpecified;
  std::string m_receiptKey;
  UnclaimedHandler m_unclaimed;
};

}  // namespace Brumel::IAP
